# Shared build settings and the helpers every module, test and benchmark uses.

find_program(Z_CCACHE ccache)
if(Z_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${Z_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${Z_CCACHE})
endif()

set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_C_FLAGS_DEBUG "-O1 -g")
set(CMAKE_C_FLAGS_RELEASE "-O2")

# Every binary lands in one folder so that tests can find the program.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_package(Threads REQUIRED)

# Source paths in code references are reported relative to the repository root
# ("Src/Common/Kernel/zCTNodeList.h"), whatever folder the build runs in.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
# A compiler cache with a base folder hands the compiler paths relative to the
# build folder instead ("../../Src/..."); they are reported the same way.
file(RELATIVE_PATH Z_SOURCE_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "/$" "" Z_SOURCE_FROM_BUILD "${Z_SOURCE_FROM_BUILD}")
if(Z_SOURCE_FROM_BUILD AND NOT IS_ABSOLUTE ${Z_SOURCE_FROM_BUILD})
    add_compile_options(-fmacro-prefix-map=${Z_SOURCE_FROM_BUILD}/=)
endif()

if(Z_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

set(Z_WARNINGS -Wall -Wextra)

# z_add_module(<Name> [DEPENDS <libs...>])
# Builds the static library z<Name> from every source in Src/Common/<Name>.
function(z_add_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(z${name} STATIC ${sources})
    target_include_directories(z${name} PUBLIC ${CMAKE_SOURCE_DIR}/Src/Common)
    target_compile_options(z${name} PRIVATE ${Z_WARNINGS})
    target_link_libraries(z${name} PUBLIC ${ARG_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY Z_MODULES z${name})
endfunction()

# z_link_whole_modules(<target> <libs...> [PROVIDED <modules...>])
# Links the libs to an executable: the engine modules among them, and the modules
# they depend on, whole. Static registrations (init functions, log channels,
# meta-class getters) sit in objects that nothing else references, which the
# linker would otherwise drop. Other libs are linked plainly. PROVIDED names
# modules that another lib of the target already links whole.
function(z_link_whole_modules target)
    cmake_parse_arguments(ARG "" "" "PROVIDED" ${ARGN})
    get_property(modules GLOBAL PROPERTY Z_MODULES)
    # The modules the named ones depend on, which come through their dependents.
    set(dependencies)
    set(pending)
    foreach(lib ${ARG_UNPARSED_ARGUMENTS})
        if(lib IN_LIST modules)
            get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endif()
    endforeach()
    while(pending)
        list(POP_FRONT pending lib)
        if(lib IN_LIST modules AND NOT lib IN_LIST dependencies)
            list(APPEND dependencies ${lib})
            get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endif()
    endwhile()
    # A library is linked once, so a module named here and also reached as a
    # dependency is linked as the dependency; every module takes the whole feature.
    foreach(lib ${ARG_UNPARSED_ARGUMENTS})
        if(NOT lib IN_LIST modules)
            target_link_libraries(${target} PRIVATE ${lib})
        elseif(NOT lib IN_LIST dependencies AND NOT lib IN_LIST ARG_PROVIDED)
            target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        endif()
    endforeach()
    foreach(lib ${ARG_UNPARSED_ARGUMENTS} ${dependencies} ${ARG_PROVIDED})
        if(lib IN_LIST modules)
            set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
        endif()
    endforeach()
endfunction()

# z_add_test_module(<Name> [DEPENDS <libs...>])
# Builds z<Name>Tests from every source in Tests/<Name> and registers its tests
# with CTest under the label <Name>.
function(z_add_test_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(z${name}Tests ${sources})
    target_compile_options(z${name}Tests PRIVATE ${Z_WARNINGS})
    target_link_libraries(z${name}Tests PRIVATE zTestSupport)
    # zTestSupport takes the whole kernel; the modules tested come whole as well, so
    # that classes registered in library files register as those of test files do.
    z_link_whole_modules(z${name}Tests ${ARG_DEPENDS} PROVIDED zKernel)
    gtest_discover_tests(z${name}Tests
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES LABELS ${name})
endfunction()
