#!/usr/bin/env python3
"""The comparisons of the benchmark programs: which programs and benchmarks a
selection needs (plan), and one line per comparison from their JSON results
(report). Used by Tools/bench.sh.

A comparison sets an engine benchmark against its peer by their median times
(wall-clock for the rows measured in real time, processor time for the others)
and prints engine/peer, with its target where one is set; a rate row prints the
engine's median throughput against an absolute target."""

import json
import os
import re
import sys

CORES = os.cpu_count() or 1
# 50 us jobs keep at least this share of the processors as speed-up.
SPEEDUP_SHARE = 0.8

TASK_SIZES = [1, 10, 100, 1000, 10000, 100000]


def _tasks():
    rows = []
    for size in TASK_SIZES:
        # Tiny items are handed with the caller's grain size; the learnt way alone
        # is shown beside them.
        engine = f"BM_zTaskSetGrain<zSTinyJob>/{size}/real_time"
        serial = f"BM_Serial<zSTinyJob>/{size}/real_time"
        tbb = f"BM_TbbParallelFor<zSTinyJob>/{size}/real_time"
        rows.append(("Threading", f"tasks/tiny-{size}-vs-serial", engine, serial, ("<=", 1.0), "grain size 4096"))
        rows.append(("Threading", f"tasks/tiny-{size}-vs-tbb", engine, tbb, ("<=", 1.5) if size >= 1000 else None,
                     "grain size 4096"))
        learnt = f"BM_zTaskSet<zSTinyJob>/{size}/real_time"
        rows.append(("Threading", f"tasks/tiny-learnt-{size}-vs-serial", learnt, serial, None, ""))
    for size in TASK_SIZES:
        engine = f"BM_zTaskSet<zS50UsJob>/{size}/real_time"
        # Engine time over serial time: the inverse of the speed-up.
        target = ("<=", round(1.0 / (SPEEDUP_SHARE * CORES), 3)) if size >= 100 else None
        rows.append(("Threading", f"tasks/50us-{size}-vs-serial", engine, f"BM_Serial<zS50UsJob>/{size}/real_time",
                     target, f"target: speed-up >= {SPEEDUP_SHARE} x {CORES} processors" if target else ""))
        rows.append(("Threading", f"tasks/50us-{size}-vs-tbb", engine, f"BM_TbbParallelFor<zS50UsJob>/{size}/real_time",
                     None, ""))
    return rows


def _kernel():
    rows = []
    for size in (16, 64, 208):
        rows.append(("Kernel", f"pools/pair-{size}", f"BM_PoolPair/{size}", f"BM_MallocPair/{size}", ("<=", 1.1), ""))
        rows.append(("Kernel", f"pools/batch-{size}", f"BM_PoolBatch/{size}", f"BM_MallocBatch/{size}", ("<=", 1.1), ""))
        rows.append(("Kernel", f"pools/private-pair-{size}", f"BM_PrivatePoolPair/{size}", f"BM_MallocPair/{size}", None,
                     ""))
        rows.append(("Kernel", f"pools/private-batch-{size}", f"BM_PrivatePoolBatch/{size}", f"BM_MallocBatch/{size}",
                     None, ""))
    short_heap = "engine: first block on the heap; std: up to 15 characters in the object"
    for count in (15, 64, 1024):
        rows.append(("Kernel", f"strings/append-chars-{count}", f"BM_zCTString_AppendChars/{count}",
                     f"BM_StdString_AppendChars/{count}", ("<=", 1.2), short_heap if count <= 15 else ""))
    for count in (2, 16, 256):
        rows.append(("Kernel", f"strings/append-texts-{count}", f"BM_zCTString_AppendTexts/{count}",
                     f"BM_StdString_AppendTexts/{count}", ("<=", 1.2), short_heap if count <= 2 else ""))
    rows.append(("Kernel", "strings/assign-literal", "BM_zCTString_AssignLiteral", "BM_StdString_AssignLiteral", None,
                 "engine references the literal; std copies it"))
    for length in (8, 64, 1024):
        rows.append(("Kernel", f"strings/assign-text-{length}", f"BM_zCTString_AssignText/{length}",
                     f"BM_StdString_AssignText/{length}", ("<=", 1.2) if length == 1024 else None, ""))
    for length in (8, 64):
        rows.append(("Kernel", f"strings/construct-text-{length}", f"BM_zCTString_ConstructText/{length}",
                     f"BM_StdString_ConstructText/{length}", None, short_heap if length <= 15 else ""))
    for count in (8, 64, 1024):
        rows.append(("Kernel", f"signals/safe-{count}", f"BM_Signal<zCTCallSafeSignal1<zInt, void>>/{count}",
                     f"BM_StdFunction_Loop/{count}", ("<=", 1.1) if count >= 64 else None, ""))
        rows.append(("Kernel", f"signals/plain-{count}", f"BM_Signal<zCTCallSignal1<zInt, void>>/{count}",
                     f"BM_StdFunction_Loop/{count}", None, ""))
    for size in (64, 4096, 1048576):
        rows.append(("Kernel", f"digests/sha256-{size}", f"BM_zComputeSha256/{size}", f"BM_OpenSslSha256/{size}",
                     ("<=", 1.3) if size == 1048576 else None, ""))
        rows.append(("Kernel", f"digests/sha256-portable-{size}", f"BM_zSha256Portable/{size}",
                     f"BM_OpenSslSha256/{size}", None, "engine: without the SHA extensions"))
        rows.append(("Kernel", f"digests/md5-{size}", f"BM_zCMd5Context/{size}", f"BM_OpenSslMd5/{size}",
                     ("<=", 1.2) if size >= 4096 else None, ""))
    for size in (16, 256, 4096, 1048576):
        rows.append(("Kernel", f"digests/crc32-{size}", f"BM_zComputeCrc32/{size}", f"BM_ZlibCrc32/{size}", None, ""))
        rows.append(("Kernel", f"digests/crc32-sliced-{size}", f"BM_zCrc32Sliced/{size}", f"BM_ZlibCrc32/{size}", None,
                     "engine: without carry-less multiplication"))
    rows += [
        ("Kernel", "mutex/lock-unlock", "BM_zCMutexLockUnlock", "BM_StdRecursiveMutexLockUnlock", None,
         "both recursive"),
        ("Kernel", "mutex/lock-unlock-vs-plain", "BM_zCMutexLockUnlock", "BM_StdMutexLockUnlock", None,
         "engine recursive; std::mutex not"),
        ("Kernel", "mutex/lock-guard", "BM_zCMutexLockGuard", "BM_StdMutexLockGuard", None,
         "engine recursive; std::mutex not"),
    ]
    for count in (8, 64, 512):
        rows.append(("Kernel", f"map/find-{count}", f"BM_MapFindByKey/{count}", f"BM_VectorOfPairsScan/{count}", None,
                     "engine: linked pool pairs; std: contiguous pairs"))
    for kind in ("zInt>, false", "zInt>, true"):
        for count in (16, 1000, 100000):
            escaped = "escaped" if kind.endswith("true") else "local"
            rows.append(("Kernel", f"vector/push-int-{escaped}-{count}", f"BM_Push<zCTVector<{kind}>/{count}",
                         f"BM_Push<std::vector<{kind}>/{count}", None, ""))
    for count in (1000, 100000):
        rows.append(("Kernel", f"vector/push-record-{count}", f"BM_Push<zCTVector<zSRecord>, true>/{count}",
                     f"BM_Push<std::vector<zSRecord>, true>/{count}", None, ""))
        rows.append(("Kernel", f"vector/iterate-{count}", f"BM_zCTVector_Iterate/{count}",
                     f"BM_StdVector_Iterate/{count}", None, ""))
    for count in (16, 1024, 65536):
        rows.append(("Kernel", f"dichotomy/nearest-leq-{count}", f"BM_FindNearestLEq/{count}",
                     f"BM_StdUpperBound/{count}", None, ""))
        rows.append(("Kernel", f"dichotomy/eq-{count}", f"BM_FindEq/{count}", f"BM_StdLowerBound/{count}", None, ""))
    rows += [
        ("Kernel", "log/line-to-file", "BM_LogToTextFile", "BM_FprintfToTextFile", None, "both open, append, close"),
        ("Kernel", "log/line-to-open-file", "BM_LogToTextFile", "BM_FprintfToOpenFile", None,
         "engine opens the file per line; std keeps it open"),
        ("Kernel", "shared-strings/of-literal", "BM_SharedStringOfLiteral", "BM_StdMakeSharedString", None, ""),
        ("Kernel", "shared-strings/copied", "BM_SharedStringCopied", "BM_StdMakeSharedString", None, ""),
        ("Kernel", "shared-strings/of-shared-text", "BM_SharedStringOfSharedText", "BM_StdMapOfSharedText", None, ""),
        ("Kernel", "regexp/compiled", "BM_RegExpMatchCompiled", "BM_StdRegexMatchCompiled", None, ""),
        ("Kernel", "regexp/one-shot", "BM_RegExpMatchOneShot", "BM_StdRegexMatchOneShot", None, ""),
    ]
    for kind in ("Int", "Float", "String", "Line5"):
        rows.append(("Kernel", f"format/{kind.lower()}-vs-fmt", f"BM_zStringFormat_{kind}", f"BM_Fmt_{kind}", None, ""))
        rows.append(("Kernel", f"format/{kind.lower()}-vs-snprintf", f"BM_zStringFormat_{kind}", f"BM_Snprintf_{kind}",
                     None, ""))
    for count in (64, 4096, 65536):
        rows.append(("Kernel", f"rbtree/insert-{count}", f"BM_TinyRbTreeInsert/{count}", f"BM_StdMapInsert/{count}", None,
                     "engine: nodes allocated once; std: one per key"))
        rows.append(("Kernel", f"rbtree/find-{count}", f"BM_TinyRbTreeFind/{count}", f"BM_StdMapFind/{count}", None, ""))
    return rows


def _math():
    rows = [
        ("Math", "math/matrix4-mul", "BM_Matrix4Mul_Engine", "BM_Matrix4Mul_Glm", None, ""),
        ("Math", "math/transform-points", "BM_TransformPoints_Engine", "BM_TransformPoints_Glm", None, ""),
        ("Math", "math/slerp", "BM_Slerp_Engine", "BM_Slerp_Glm", None, ""),
        ("Math", "shapes/ray-box", "BM_RayBox_Engine", "BM_RayBox_Reference", None, ""),
        ("Math", "shapes/ray-triangle", "BM_RayTriangle_Engine", "BM_RayTriangle_Reference", None, ""),
        ("Math", "shapes/sphere-frustum", "BM_SphereFrustum_Engine", "BM_SphereFrustum_Reference", None, ""),
        ("Math", "curves/baked", "_BM_CurveEvalAt", "_BM_CurveSolvedEachCall", None, ""),
        ("Math", "curves/quantize16", "_BM_Quantize16", "_BM_StdLround16", None, ""),
    ]
    for count in (2, 3, 8):
        rows.append(("Math", f"curves/ramp-{count}", f"_BM_RampEvalAt/{count}", f"_BM_StdSearchLerp/{count}", None, ""))
    return rows


def _reflection():
    program = "Reflection5000"
    return [
        (program, "registry/by-id", "BM_FindById", "BM_HashMapById", ("<=", 2.0), "5,000 classes"),
        (program, "registry/by-name", "BM_FindByName/1", "BM_HashMapByName", ("<=", 2.0), ""),
        (program, "registry/any-case", "BM_FindByName/0", "BM_HashMapByNameAnyCase", ("<=", 2.0), ""),
        (program, "registry/full-id", "BM_FindByFullId", "BM_HashMapByFullId", ("<=", 2.0), ""),
        (program, "reflection/create-delete", "BM_CreateDeleteThroughMetaClass", "BM_NewDelete", None, ""),
        (program, "reflection/create-delete-untyped", "BM_CreateDeleteUntyped", "BM_NewDelete", None, ""),
        (program, "reflection/field", "BM_FieldReadWriteThroughVariants", "BM_FieldReadWriteDirect", None, ""),
        (program, "reflection/property", "BM_PropertyReadWriteThroughVariants", "BM_FieldReadWriteDirect", None,
         "engine: through getter and setter"),
        (program, "reflection/methods", "BM_MethodCallThroughVariants", "BM_MethodCallDirect", None, ""),
    ]


def _serialization():
    program = "Serialization"
    rows = [
        (program, "serialization/binary-load", "BM_BinaryLoad/iterations:3", None, (">=", 1000.0), "MB/s"),
        (program, "serialization/text-load", "BM_TextLoad/iterations:3", None, (">=", 400.0), "MB/s"),
        (program, "serialization/binary-save", "BM_BinarySave/iterations:3", None, (">=", 150.0), "MB/s"),
        (program, "serialization/text-save", "BM_TextSave/iterations:3", None, None, "MB/s"),
    ]
    for kind, engine in (("binary-load", "BM_BinaryLoad"), ("text-load", "BM_TextLoad"),
                         ("reflected-binary-load", "BM_ReflectedBinaryLoad"),
                         ("reflected-text-load", "BM_ReflectedTextLoad")):
        rows.append((program, f"serialization/{kind}-vs-json", f"{engine}/iterations:3", "BM_JsonLoad/iterations:3",
                     None, "the same graph; each side its own format"))
    for kind, engine in (("binary-save", "BM_BinarySave"), ("text-save", "BM_TextSave"),
                         ("reflected-binary-save", "BM_ReflectedBinarySave"),
                         ("reflected-text-save", "BM_ReflectedTextSave")):
        rows.append((program, f"serialization/{kind}-vs-json", f"{engine}/iterations:3", "BM_JsonSave/iterations:3",
                     None, "the same graph; each side its own format"))
    return rows


def _files_and_resources():
    rows = []
    for chunk in (4096, 1048576):
        rows.append(("Files", f"files/read-{chunk}", f"BM_FileStreamRead/{chunk}", f"BM_Fread/{chunk}", None, ""))
    rows += [
        ("Files", "files/ini-last-key", "BM_IniGetStringLastKey", "BM_FgetsAllLines", None,
         "engine finds a key; peer only reads the lines"),
        ("Files", "files/config-last-key", "BM_ConfigFileReadIntLastKey", "BM_FgetsAllLines", None,
         "engine finds a key; peer only reads the lines"),
    ]
    for count in (1000, 10000, 100000):
        rows.append(("Resource", f"resources/resolve-{count}", f"BM_ResolveReferences/{count}",
                     f"BM_ResolveReferencesStdUnorderedMap/{count}", None, ""))
    return rows


def _registration():
    rows = []
    for count in (1000, 2000, 4000):
        rows.append(("Registration", f"registration/generated-{count}", f"BM_RegisterGenerated/{count}/iterations:1",
                     f"BM_RegisterGeneratedByScan/{count}/iterations:1", None,
                     "engine: indexed full ids; peer: scan of the registered classes"))
    # The registry's share of the program's start-up, in milliseconds.
    rows.append(("StartUp", "registration/program-start-up", "BM_ProgramStartUp/iterations:1", None, ("<=", 50.0),
                 "ms"))
    return rows


COMPARISONS = (_tasks() + _kernel() + _math() + _reflection() + _serialization() + _files_and_resources() +
               _registration())
PROGRAM_ORDER = ["Kernel", "Threading", "Math", "Reflection5000", "Files", "Serialization", "Resource", "Registration",
                 "StartUp"]


def _selected(filter_text):
    if not filter_text:
        return COMPARISONS
    pattern = re.compile(filter_text)
    return [row for row in COMPARISONS if pattern.search(row[1])]


def _escape(name):
    # Only the characters the benchmark library's regular expressions give a
    # meaning to; it refuses escapes of any other.
    return re.sub(r"([.^$|()\[\]{}*+?\\])", r"\\\1", name)


def plan(filter_text):
    """One line per program to run: the program, then the benchmark filter."""
    wanted = {}
    for program, case, engine, peer, _, _ in _selected(filter_text):
        if case.startswith("registry/"):
            # The start-up of the 5,000 classes is reported beside the lookups.
            wanted.setdefault(program, set()).add("BM_StartUp")
        for name in (engine, peer):
            if name:
                wanted.setdefault(program, set()).add(name.split("/")[0])
    for program in PROGRAM_ORDER:
        if program in wanted:
            names = "|".join(_escape(name) for name in sorted(wanted[program]))
            print(f"{program}\t^({names})(/|$)")


def _medians(folder):
    results = {}
    for entry in os.listdir(folder):
        if not entry.endswith(".json"):
            continue
        with open(os.path.join(folder, entry), encoding="utf-8") as file:
            try:
                data = json.load(file)
            except json.JSONDecodeError:
                continue
        for run in data.get("benchmarks", []):
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            results[(entry[:-5], run.get("run_name", run["name"]))] = run
    return results


def _time(run):
    # Rows measured in real time say so in their names; the others are timed on
    # the processor, which a busy machine disturbs less.
    return run["real_time"] if run["run_name"].endswith("/real_time") else run["cpu_time"]


def _meets(value, target):
    op, limit = target
    return value <= limit if op == "<=" else value >= limit


def report(folder, filter_text):
    results = _medians(folder)
    lines, misses = [], []
    for program, case, engine, peer, target, note in _selected(filter_text):
        engine_run = results.get((program, engine))
        peer_run = results.get((program, peer)) if peer else None
        if engine_run is None or (peer and peer_run is None):
            lines.append(f"ratio {case} missing (no result for {engine if engine_run is None else peer})")
            misses.append(lines[-1])
            continue
        if peer is None and note == "ms":
            value = engine_run.get("registry_ms", 0.0)
            line = (f"value {case} {value:.1f} ms (whole start-up {engine_run.get('startup_ms', 0.0):.1f} ms, "
                    f"{engine_run.get('classes', 0.0):.0f} classes)")
            if target:
                line += f" target {target[0]} {target[1]:.0f} ms"
        elif peer is None:
            rate = engine_run.get("bytes_per_second", 0.0) / 1e6
            line = f"rate {case} {rate:.0f} MB/s"
            if target:
                line += f" target {target[0]} {target[1]:.0f} MB/s"
            value = rate
        else:
            value = _time(engine_run) / _time(peer_run)
            line = f"ratio {case} {value:.3g}"
            if target:
                line += f" target {target[0]} {target[1]}"
        if note and note not in ("MB/s", "ms"):
            line += f"  ({note})"
        lines.append(line)
        if target and not _meets(value, target):
            misses.append(line)
    for line in lines:
        print(line)
    startup = results.get(("Reflection5000", "BM_StartUp/iterations:1"))
    if startup is not None:
        print(f"value registry/start-up {startup.get('startup_ms', 0.0):.1f} ms for "
              f"{startup.get('classes', 0.0):.0f} classes")
    print()
    print(f"misses: {len(misses)}")
    for line in misses:
        print(line)


def _schedule_and_spawning():
    rows = []
    for count in (1000, 10000, 100000):
        rows.append(("Kernel", f"schedule/array-step-{count}", f"BM_ArrayScheduleStepRun/{count}",
                     f"BM_VectorOfPointersLoop/{count}", ("<=", 1.2), ""))
    rows.append(("Game", "spawning/spawn-despawn-10000", "BM_SpawnDespawnPooled/10000", "BM_StdVectorFreeList/10000",
                 None, "peer: a std::vector free list"))
    return rows


COMPARISONS += _schedule_and_spawning()
PROGRAM_ORDER += ["Game"]


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("plan", "report"):
        sys.exit("usage: bench_report.py plan [filter] | report <folder> [filter]")
    if sys.argv[1] == "plan":
        plan(sys.argv[2] if len(sys.argv) > 2 else "")
    else:
        report(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")


if __name__ == "__main__":
    main()
