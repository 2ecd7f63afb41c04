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
        target_link_libraries(${T_NAME} PRIVATE qsupporto qfinestre_programma GTest::gtest
                              GTest::gmock Qt6::Test ${T_LIBS})
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=Europe/Rome"
                   TIMEOUT 300)
endfunction()

# A library of the program's layers.
#   quadrivello_libreria(nome SORGENTI a.cpp ... [DIPENDE librerie] [QT moduli])
# DIPENDE: the project's libraries it uses, exactly; QT: the Qt modules it
# uses (Qt6::Core, Qt6::Widgets, ...). Programs and tests link the static
# library nome. Beside it, the shared object nome_livello is linked from the
# same objects against the nome_livello of each library of DIPENDE alone
# (never what those use in turn) with -z defs: a symbol of a library that is
# not declared is undefined there and fails the build, and CMake refuses a
# cycle between shared objects. The layers are the link lines themselves.
function(quadrivello_libreria nome)
    cmake_parse_arguments(L "" "" "SORGENTI;DIPENDE;QT" ${ARGN})
    add_library(${nome}_oggetti OBJECT ${L_SORGENTI})
    quadrivello_warnings(${nome}_oggetti)
    target_link_libraries(${nome}_oggetti PUBLIC ${L_DIPENDE} ${L_QT})
    # CMake 3.25 does not run a library's code generation again when a
    # reconfiguration brings new sources into an existing build folder, so a
    # new window's ui_*.h would be missing; removing its stamp at every
    # configuration makes it run.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${nome}_oggetti_autogen/timestamp)

    add_library(${nome} STATIC)
    target_link_libraries(${nome} PUBLIC ${nome}_oggetti)
    set_target_properties(${nome} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

    if(QUADRIVELLO_LIVELLI)
        list(TRANSFORM L_DIPENDE APPEND _livello OUTPUT_VARIABLE livelli)
        add_library(${nome}_livello SHARED $<TARGET_OBJECTS:${nome}_oggetti>)
        target_link_libraries(${nome}_livello PRIVATE ${livelli} ${L_QT})
        target_link_options(${nome}_livello PRIVATE LINKER:-z,defs LINKER:--no-copy-dt-needed-entries
                            LINKER:--as-needed)
        set_target_properties(${nome}_livello PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                              LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/livelli)
    endif()
endfunction()
