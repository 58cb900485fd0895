option(ZUBBLE_WERROR "Treat warnings as errors" OFF)
option(ZUBBLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Records are filled with designated initialisers that name only the fields they need.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Fused multiply-adds would make the same input play out differently from one processor to the next.
add_compile_options(-ffp-contract=off)

if(ZUBBLE_WERROR)
    add_compile_options(-Werror)
endif()

if(ZUBBLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# GCC 12 warns wrongly about std::string concatenation when it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# The fuzzers need clang's libFuzzer; every library is then built with its coverage counters.
option(ZUBBLE_FUZZ "Build the fuzzers of the file readers (clang only)" OFF)
if(ZUBBLE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
