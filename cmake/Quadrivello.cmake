# Helpers shared by every CMakeLists of the project.

# The warnings of our own code, always on; errors with QUADRIVELLO_WERROR.
# GCC 12 reports std::optional<QString> as maybe-uninitialized where it is
# not, so that one check is off.
function(quadrivello_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                           $<$<BOOL:${QUADRIVELLO_WERROR}>:-Werror>
                           $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# Registers one GoogleTest executable with CTest.
#   quadrivello_add_test(NAME name SOURCES a.cpp b.cpp [NUCLEO] [LIBS extra libs])
# NUCLEO: a test of the core, linked with the core library only and run
# without windows. Every test runs under the offscreen platform with a fixed
# locale.
function(quadrivello_add_test)
    cmake_parse_arguments(T "NUCLEO" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    quadrivello_warnings(${T_NAME})
    if(T_NUCLEO)
        target_link_libraries(${T_NAME} PRIVATE qmain_nucleo qsupporto_nucleo qnucleo GTest::gtest
                              GTest::gmock ${T_LIBS})
    else()
        target_link_libraries(${T_NAME} PRIVATE qsupporto qfinestre qinterfaccia GTest::gtest
                              GTest::gmock Qt6::Test ${T_LIBS})
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=Europe/Rome"
                   TIMEOUT 300)
endfunction()
