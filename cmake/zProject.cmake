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
    target_link_libraries(z${name}Tests PRIVATE zTestSupport ${ARG_DEPENDS})
    # zTestSupport takes the whole kernel; modules above it link the kernel plainly.
    set_property(TARGET z${name}Tests PROPERTY LINK_LIBRARY_OVERRIDE_zKernel WHOLE_ARCHIVE)
    gtest_discover_tests(z${name}Tests
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES LABELS ${name})
endfunction()
