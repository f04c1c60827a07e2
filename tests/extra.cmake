# Tests with extra needs are declared here (add, never rewrite others' lines).

# ---- tests against the emulated devices ------------------------------------
# tests/**/emu_tst_*.cpp link the emulated-devices library in place of hidapi.
function(app_add_emu_test src)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    app_test_layer(${src} layer)
    target_compile_options(${name} PRIVATE ${APP_TEST_COMPILE_OPTIONS})
    target_link_libraries(${name} PRIVATE ${layer} Qt5::Test zelvik-hidemu)
    zelvik_test_qt_headers(${name} ${layer})
    target_compile_definitions(${name} PRIVATE
        APP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" APP_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_dependencies(${name} zelvik-hidemu-ctl)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
file(GLOB_RECURSE APP_EMU_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/emu_tst_*.cpp)
foreach(t IN LISTS APP_EMU_TESTS)
    app_add_emu_test(${t})
endforeach()

# ---- the files generated from the model table are up to date ---------------
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
    add_test(NAME models_generated_files
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/models/generate.py --check)
endif()

# ---- benchmarks (built, never run by ctest) --------------------------------
add_subdirectory(${CMAKE_SOURCE_DIR}/bench ${CMAKE_BINARY_DIR}/bench)

# ---- the picture table's rows are all committed ------------------------------
# tst_pictures lists the picture generator's table (bin/imagegen --list).
if(TARGET imagegen AND TARGET tst_pictures)
    add_dependencies(tst_pictures imagegen)
endif()

# ---- installing: standard places, validators, the installed program starts --
# Installs under a temporary prefix with blanks (cmake --install) and runs the
# installed program headless.
add_test(NAME install_layout
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_install.sh ${CMAKE_BINARY_DIR})

# ---- keyboard view ---------------------------------------------------------
# The layouts and pictures generated from the model table are up to date.
if(Python3_FOUND)
    add_test(NAME layouts_generated_files
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layouts/generate.py --check)
endif()
# Frame-time benchmark and screen-shot tool (built, never run by ctest).
add_executable(bench_keyboardView ${CMAKE_SOURCE_DIR}/bench/keyboardView/bench_keyboardView.cpp)
target_link_libraries(bench_keyboardView PRIVATE zelvik_ui Qt5::Test PkgConfig::HIDAPI)
add_executable(keyboardViewShots ${CMAKE_SOURCE_DIR}/tools/layouts/keyboardViewShots.cpp)
target_link_libraries(keyboardViewShots PRIVATE zelvik_ui PkgConfig::HIDAPI)

# ---- the capture layer's key-code table is up to date with the model table --
if(Python3_FOUND)
    add_test(NAME keycodes_generated_table
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/keycodes/generate.py --check)
endif()

# ---- per-thread CPU reader -----------------------------------------------------
if(TARGET gtest_threadCpu)
    target_link_libraries(gtest_threadCpu PRIVATE threadcpu)
endif()

# ---- music input -------------------------------------------------------------
# The capture tests start a private PulseAudio daemon and play through libpulse.
pkg_check_modules(PULSE_TESTS REQUIRED IMPORTED_TARGET libpulse)
if(TARGET tst_pulseLoopbackCapture)
    target_link_libraries(tst_pulseLoopbackCapture PRIVATE PkgConfig::PULSE_TESTS)
endif()

# ---- device page -------------------------------------------------------------
# Its tests reach the page's form (ui_DDevicePage.h) through the page.
foreach(t tst_devicePageForm emu_tst_devicePage emu_tst_deviceLights emu_tst_devicePageFiles emu_tst_deviceProfiles emu_tst_keyReferences
        emu_tst_devicePageCycles emu_tst_keyFunctions)
    if(TARGET ${t})
        set_property(TARGET ${t} APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    endif()
endforeach()
# Layouts of the test model table (models that ship none), in that test only.
if(TARGET emu_tst_devicePageFiles)
    target_sources(emu_tst_devicePageFiles PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui/devicePage/testModelLayouts.qrc)
endif()

# The light tab's and custom lights' tests reach the form the same way.
foreach(t emu_tst_deviceLightTab emu_tst_deviceCustomLight)
    if(TARGET ${t})
        set_property(TARGET ${t} APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    endif()
endforeach()

# ---- lighting engine ---------------------------------------------------------
# tests/**/lighteng_tst_*.cpp link only the lighting engine library (no widget,
# no device code): the engine computes frames on its own.
file(GLOB_RECURSE APP_LIGHTENG_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lighteng_tst_*.cpp)
foreach(t IN LISTS APP_LIGHTENG_TESTS)
    get_filename_component(name ${t} NAME_WE)
    add_executable(${name} ${t})
    target_compile_options(${name} PRIVATE ${APP_TEST_COMPILE_OPTIONS})
    target_link_libraries(${name} PRIVATE lightengine Qt5::Test)
    zelvik_test_qt_headers(${name} lightengine)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
if(TARGET tst_musicInputEngine)
    target_link_libraries(tst_musicInputEngine PRIVATE PkgConfig::PULSE_TESTS)
endif()

# Screen shots of the device page against emulated devices (not a test).
add_executable(devicePageShots ${CMAKE_SOURCE_DIR}/tools/devicePageShots.cpp)
target_link_libraries(devicePageShots PRIVATE zelvik_ui zelvik-hidemu)

# Screen shots of the light tab and the custom lights (not a test).
add_executable(lightTabShots ${CMAKE_SOURCE_DIR}/tools/lightTabShots.cpp)
target_link_libraries(lightTabShots PRIVATE zelvik_ui zelvik-hidemu)

# ---- Musical Rhythm through the window -----------------------------------------
# Reaches the page's form, and plays its tone into a private PulseAudio daemon.
if(TARGET emu_tst_deviceMusicRhythm)
    set_property(TARGET emu_tst_deviceMusicRhythm APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    target_link_libraries(emu_tst_deviceMusicRhythm PRIVATE PkgConfig::PULSE_TESTS)
endif()

# Screen shots of the device page running Musical Rhythm, with tones played
# into a private PulseAudio daemon (not a test).
add_executable(musicRhythmShots ${CMAKE_SOURCE_DIR}/tools/musicRhythmShots.cpp)
target_link_libraries(musicRhythmShots PRIVATE zelvik_ui zelvik-hidemu PkgConfig::PULSE_TESTS)

# Screen shots of the PC profile list (not a test).
add_executable(profileListShots ${CMAKE_SOURCE_DIR}/tools/profileListShots.cpp)
target_link_libraries(profileListShots PRIVATE zelvik_ui zelvik-hidemu)
set_property(TARGET profileListShots APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)

# Screen shots of the key-function pages, the custom-event list and the
# Windows-key options (not a test).
add_executable(keyFunctionShots ${CMAKE_SOURCE_DIR}/tools/keyFunctionShots.cpp)
target_link_libraries(keyFunctionShots PRIVATE zelvik_ui zelvik-hidemu)
set_property(TARGET keyFunctionShots APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)

# ---- text keys on an X server --------------------------------------------------
# The clipboard's owner matters: run on a virtual X server with the xcb platform.
find_program(XVFB_RUN xvfb-run)
add_executable(x11_textPaste ${CMAKE_CURRENT_SOURCE_DIR}/ui/devicePage/x11_textPaste.cpp)
target_compile_options(x11_textPaste PRIVATE ${APP_TEST_COMPILE_OPTIONS})
target_link_libraries(x11_textPaste PRIVATE zelvik_ui Qt5::Test Qt5::X11Extras zelvik-hidemu)
if(XVFB_RUN)
    add_test(NAME x11_textPaste COMMAND ${XVFB_RUN} -a -s "-screen 0 1400x1000x24 -nolisten tcp" $<TARGET_FILE:x11_textPaste>)
    set_tests_properties(x11_textPaste PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()

# ---- replugging: 120 replugs through the window's 300 ms settling and the
# identity query take about two minutes, more under the sanitizers ----------
if(TEST emu_tst_replug)
    set_tests_properties(emu_tst_replug PROPERTIES TIMEOUT 900)
endif()
if(TARGET emu_tst_replug)
    set_property(TARGET emu_tst_replug APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
endif()

# ---- settings ------------------------------------------------------------------
# The settings from the main window reach the device page's form.
if(TARGET emu_tst_settingsWindow)
    set_property(TARGET emu_tst_settingsWindow APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
endif()
# Close to tray through the settings dialog, on a virtual X screen with a tray
# (the offscreen platform has none, where the window quits instead).
find_program(XVFB_RUN_PROGRAM xvfb-run)
if(XVFB_RUN_PROGRAM AND TARGET zelvik-tray-stand-in AND TARGET emu_tst_settingsWindow)
    add_test(NAME emu_tst_settingsWindow_tray
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/ui/settings/with-tray.sh
                     $<TARGET_FILE:zelvik-tray-stand-in> $<TARGET_FILE:emu_tst_settingsWindow> closeToTrayHides)
    set_tests_properties(emu_tst_settingsWindow_tray PROPERTIES ENVIRONMENT "ZELVIK_EXPECT_TRAY=1")
endif()
# Screen shots of the settings dialog and the firmware information (not a test).
add_executable(settingsShots ${CMAKE_SOURCE_DIR}/tools/settingsShots.cpp)
target_link_libraries(settingsShots PRIVATE zelvik_ui zelvik-hidemu Qt5::Test)

# ---- mouse views ----------------------------------------------------------------
# Their tests reach the views' forms (ui_*.h) through the views.
foreach(t tst_mouseDpiPage tst_mouseViews emu_tst_deviceMouse emu_tst_mouseProfileSwitch emu_tst_textFit)
    if(TARGET ${t})
        set_property(TARGET ${t} APPEND PROPERTY AUTOUIC_SEARCH_PATHS
                     ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage/mouse ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    endif()
endforeach()
# Screen shots of the mouse's pages (not a test).
add_executable(mouseShots ${CMAKE_SOURCE_DIR}/tools/mouseShots.cpp)
target_link_libraries(mouseShots PRIVATE zelvik_ui zelvik-hidemu)

# ---- macro editor ------------------------------------------------------------
# Screen shots of the macro page in the main window (not a test).
add_executable(macroPageShots ${CMAKE_SOURCE_DIR}/tools/macroPageShots.cpp)
target_link_libraries(macroPageShots PRIVATE zelvik_ui zelvik-hidemu Qt5::Test)
# Screen shots from the X screen itself (pop-up shapes as a user sees them;
# not a test).
add_executable(xScreenShots ${CMAKE_SOURCE_DIR}/tools/xScreenShots.cpp)
target_link_libraries(xScreenShots PRIVATE zelvik_ui zelvik-hidemu)

# ---- on-board editor ------------------------------------------------------------
# The end-to-end test reaches the page's form and borrows the test layouts for
# the KBD05 (its on-board layout and QWERTY file are the KBD70's). The widget
# test builds the forms of the on-board folder.
if(TARGET emu_tst_onboard)
    set_property(TARGET emu_tst_onboard APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    target_sources(emu_tst_onboard PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui/devicePage/testModelLayouts.qrc)
endif()
if(TARGET tst_onboardWidgets)
    set_property(TARGET tst_onboardWidgets APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage/onboard)
endif()
# Screen shots of the on-board editor and its pop-ups (not a test).
add_executable(onboardShots ${CMAKE_SOURCE_DIR}/tools/onboardShots.cpp)
target_link_libraries(onboardShots PRIVATE zelvik_ui zelvik-hidemu)
set_property(TARGET onboardShots APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
# ---- firmware upgrade ------------------------------------------------------------
# Screen shots of the upgrade dialog: idle, running, complete, failed (not a test).
add_executable(upgradeShots ${CMAKE_SOURCE_DIR}/tools/upgradeShots.cpp)
target_link_libraries(upgradeShots PRIVATE zelvik_ui zelvik-hidemu)

# ---- translations ----------------------------------------------------------------
# Every message of every translations/*.ts is translated, not unfinished, and
# keeps its source's placeholders, HTML tags and shortcut mark.
if(Python3_FOUND)
    add_test(NAME translations_complete
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/translations/check_translations.py
                     ${CMAKE_SOURCE_DIR}/translations)
    # tools/update-translations.sh, run on copies of them, keeps every
    # translated message (lupdate: qttools5-dev-tools; 77 without it).
    add_test(NAME translations_refresh_keeps
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/translations/check_refresh_keeps.py
                     ${CMAKE_SOURCE_DIR})
    set_tests_properties(translations_refresh_keeps PROPERTIES SKIP_RETURN_CODE 77 LABELS installed-environment)
endif()

# ---- documentation -----------------------------------------------------------------
# README.md and docs/*.md: every code fence closed, every relative link and
# picture present, every command the README's sh blocks name in the tree.
if(Python3_FOUND)
    add_test(NAME docs_check
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/docs/check_docs.py ${CMAKE_SOURCE_DIR})
endif()

# ---- every text fits in other languages --------------------------------------------
# emu_tst_textFit itself checks English in the five themes; these run it over
# the other twelve languages (each in one theme, the languages taking the
# themes in turn), three languages to a process so that they spread over the
# cores.
if(TARGET emu_tst_textFit)
    set(_fitGroups "German,French,Spanish" "Italian,Portugal,Polish" "Russian,Arabic,Korean"
                   "Zh_SM,Zh_TR,Japanese")
    set(_fitGroup 0)
    foreach(_languages IN LISTS _fitGroups)
        math(EXPR _fitGroup "${_fitGroup} + 1")
        add_test(NAME emu_tst_textFit_languages_${_fitGroup} COMMAND emu_tst_textFit)
        set_tests_properties(emu_tst_textFit_languages_${_fitGroup} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVIK_FIT_LANGUAGES=${_languages};QTEST_FUNCTION_TIMEOUT=1800000"
            TIMEOUT 1800)
    endforeach()
    # One walk takes minutes on a loaded machine: past Qt Test's 5 minutes a function.
    set_tests_properties(emu_tst_textFit PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=1800000" TIMEOUT 1800)
    # At a scale factor of 2 (a high-density screen): the pages of the walk
    # and the long texts, in English and German.
    add_test(NAME emu_tst_textFit_scale2
             COMMAND emu_tst_textFit everyPageInEveryTheme:English/Black longTextsTakeTheRoomThereIs)
    set_tests_properties(emu_tst_textFit_scale2 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;ZELVIK_FIT_LANGUAGES=English,German;QTEST_FUNCTION_TIMEOUT=1800000"
        TIMEOUT 1800)
endif()
# The keyboard-only walk at a scale factor of 2.
if(TARGET emu_tst_keyboardOnly)
    add_test(NAME emu_tst_keyboardOnly_scale2 COMMAND emu_tst_keyboardOnly)
    set_tests_properties(emu_tst_keyboardOnly_scale2 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
endif()

# Screen shots of the home page, the light tab and a key-function page in other
# languages (not a test).
add_executable(languageShots ${CMAKE_SOURCE_DIR}/tools/languageShots.cpp)
target_link_libraries(languageShots PRIVATE zelvik_ui zelvik-hidemu)

# ---- the tray coming after the program --------------------------------------------
if(TARGET tst_trayLater AND TARGET zelvik-tray-stand-in)
    target_compile_definitions(tst_trayLater PRIVATE TRAY_STAND_IN="$<TARGET_FILE:zelvik-tray-stand-in>")
    add_dependencies(tst_trayLater zelvik-tray-stand-in)
elseif(TARGET tst_trayLater)
    target_compile_definitions(tst_trayLater PRIVATE TRAY_STAND_IN="")
endif()

# ---- the main window under Wayland -------------------------------------------
# Starts a headless weston of its own (packages weston, qtwayland5) and runs on
# Qt's wayland platform; exit code 77 when no compositor can be started.
if(TARGET tst_mainWidgetOnWayland)
    set_tests_properties(tst_mainWidgetOnWayland PROPERTIES SKIP_RETURN_CODE 77)
endif()

# ---- reachable through a screen reader -------------------------------------------
# A key remapped through the accessibility bus alone (python3-pyatspi, at-spi2-core):
# private session and accessibility buses, Xvfb, the program on an emulated KBD70.
# Exit code 77 when the buses or the X server cannot be started.
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(SYSTEM_PYTHON3 AND TARGET zelvik AND TARGET zelvik-hidemu-ctl)
    add_test(NAME atspi_remapThroughScreenReader
             COMMAND ${SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/ui/mainwidget/atspi_remapThroughScreenReader.py
                     ${CMAKE_BINARY_DIR})
    set_tests_properties(atspi_remapThroughScreenReader PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()

# ---- every text can be read in every theme ------------------------------------
# emu_tst_textContrast walks the pages the text-fit test walks, in the five
# themes: minutes on a loaded machine.
if(TARGET emu_tst_textContrast)
    set_tests_properties(emu_tst_textContrast PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=1800000" TIMEOUT 1800)
endif()

# ---- the program's folders include each other only downwards ----------------
# app -> ui -> device -> lighting -> core -> platform, every include written
# from the source root. The second test shows it finds a planted upward include,
# one without its folder, one relative to its file and ours in angle brackets.
if(Python3_FOUND)
    add_test(NAME include_layers
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.py ${CMAKE_SOURCE_DIR})
    add_test(NAME include_layers_planted
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.py
                     ${CMAKE_SOURCE_DIR}/tests/layers/planted --no-allowances)
    set_tests_properties(include_layers_planted PROPERTIES
        PASS_REGULAR_EXPRESSION "model/plantedModel.cpp:3: model includes ui/plantedPage.h of ui, a layer above it.*core/plantedAngled.cpp:3: include of our platform/plantedFile.h in angle brackets.*core/plantedAngled.cpp:4: include of our ui/plantedPage.h in angle brackets.*core/plantedAngled.cpp:4: core includes ui/plantedPage.h of ui, a layer above it.*core/plantedRelative.cpp:4: include of ../ui/plantedPage.h is relative to the file: write \"ui/plantedPage.h\".*core/plantedRelative.cpp:4: core includes ui/plantedPage.h of ui, a layer above it.*core/plantedStore.cpp:4: core includes ui/plantedPage.h of ui, a layer above it.*core/plantedStore.cpp:5: include of plantedRecord.h does not name it from the source root")
endif()
# The build itself refuses an upward include: a file built with the core
# layer's include folders alone (not the tests' source root) does not find a
# ui header, and does find a platform one. The tests compile it with the
# target's command in a temporary folder of their own; the targets are never
# built.
foreach(_included Ui Platform)
    set(_target layers_coreIncludes${_included})
    add_library(${_target} OBJECT EXCLUDE_FROM_ALL
                ${CMAKE_CURRENT_SOURCE_DIR}/layers/asCore/coreIncludes${_included}.cpp)
    set_property(TARGET ${_target} PROPERTY INCLUDE_DIRECTORIES "")
    set_target_properties(${_target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${_target} PRIVATE zelvik_core)
endforeach()
add_test(NAME include_layers_build_refuses
         COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_BINARY_DIR} -DTARGET=layers_coreIncludesUi
                 -DEXPECT=missing:ui/mainwidget/CustomButton.h -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/buildTarget.cmake)
add_test(NAME include_layers_build_allows
         COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_BINARY_DIR} -DTARGET=layers_coreIncludesPlatform
                 -DEXPECT=built -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/buildTarget.cmake)

# ---- tests that reach a layer above their folder's ----------------------------
# The crash handler's test reads the log's crash lines; the capture's test
# feeds the spectrum analysis; the keyboard engine's test lights the on-screen
# keyboard.
set(_reachingUp tst_crashHandler zelvik_core
                tst_pulseLoopbackCapture musicrhythm  emu_tst_lightEngineKeyboard zelvik_ui)
while(_reachingUp)
    list(POP_FRONT _reachingUp _test _library)
    if(TARGET ${_test})
        target_link_libraries(${_test} PRIVATE ${_library})
    endif()
endwhile()

# ---- the program's console and log at a start with emulated devices --------
if(TARGET tst_startConsole)
    add_dependencies(tst_startConsole zelvik-hidemu)
endif()

# ---- the window before the devices ---------------------------------------------
if(TARGET emu_tst_windowBeforeDevices)
    set_property(TARGET emu_tst_windowBeforeDevices APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
endif()

# Tests that call the XML and JSON libraries themselves (to make or read a
# file as another program would) name them: the layers link them privately.
foreach(t tst_xmlReadBack tst_xmlInterface tst_safeSave)
    target_link_libraries(${t} PRIVATE PkgConfig::TINYXML)
endforeach()
target_link_libraries(tst_layoutReader PRIVATE PkgConfig::CJSON)

# The full-data-folder walk of the device page reaches its forms.
if(TARGET emu_tst_fullDataFolderDevice)
    set_property(TARGET emu_tst_fullDataFolderDevice APPEND PROPERTY AUTOUIC_SEARCH_PATHS
                 ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage/mouse)
endif()
# The light tab's full-data-folder table reaches the device page's form.
if(TARGET emu_tst_fullDataFolderLight)
    set_property(TARGET emu_tst_fullDataFolderLight APPEND PROPERTY AUTOUIC_SEARCH_PATHS
                 ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
endif()
# ---- switches by a device's key, the shown device leaving, typed names ---------
foreach(t emu_tst_switchByDeviceKey emu_tst_shownDeviceLeaves)
    if(TARGET ${t})
        set_property(TARGET ${t} APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/ui/mainwidget/devicePage)
    endif()
endforeach()
# ---- tests that skip for want of their environment ---------------------------
# They end with 77 when the machine lacks what they need
# (tests/common/environmentSkip.h), which ctest lists as skipped, never as
# passed. Those labelled installed-environment need what
# scripts/install-deps.sh installs (PulseAudio, Xvfb, xclip, weston, the
# accessibility bus): scripts/test.sh fails when one of them skips. The udev
# netlink socket is the machine's own (a container may lack it), not a package.
# Pop-ups and dialogs in place under Wayland need a drawn weston of their own
# on a private Xvfb (weston, qtwayland5, xvfb, xdotool). The colour pickers place the cursor and read
# the window's own pixels, which the offscreen platform the tests run on
# allows; the picture table is listed by imagegen, which the build makes.
# Making a folder as another user (tst_singleInstance) needs root, which CI
# has and a developer may not.
set(_providedEnvironment tst_musicInputEngine tst_pulseLoopbackCapture emu_tst_deviceMusicRhythm x11_textPaste
                         tst_trayLater tst_popupShapesOnX tst_mainWidgetOnWayland tst_popupsOnWayland
                         atspi_remapThroughScreenReader tst_svColorArea tst_colorWheelTool tst_pictures)
foreach(_test ${_providedEnvironment} emu_tst_hidDeviceEvents tst_singleInstance)
    if(TEST ${_test})
        set_tests_properties(${_test} PROPERTIES SKIP_RETURN_CODE 77)
        if(_test IN_LIST _providedEnvironment)
            set_property(TEST ${_test} APPEND PROPERTY LABELS installed-environment)
        endif()
    endif()
endforeach()

# ---- a save's result cannot be dropped -----------------------------------------
# Each file is compiled (syntax only, nothing written) with the flags and
# include folders the core layer is built with: dropping the result of a store
# operation is an error, reading it is not.
set(_coreFlags
    "$<TARGET_PROPERTY:zelvik_core,COMPILE_OPTIONS>"
    "-std=c++17"
    "-I$<JOIN:$<TARGET_PROPERTY:zelvik_core,INCLUDE_DIRECTORIES>,;-I>")
foreach(_case dropsCommit:refused:ignoring.return.value handlesCommit:built)
    string(REPLACE ":" ";" _parts "${_case}")
    list(GET _parts 0 _file)
    list(GET _parts 1 _expect)
    if(_expect STREQUAL "refused")
        list(GET _parts 2 _pattern)
        set(_expect "refused:${_pattern}")
    endif()
    add_test(NAME store_result_${_file}
             COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
                     "-DFLAGS=${_coreFlags}"
                     -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/build/droppedResult/${_file}.cpp
                     -DEXPECT=${_expect} -P ${CMAKE_CURRENT_SOURCE_DIR}/build/compileOnly.cmake)
endforeach()

# ---- every save under a full data folder ---------------------------------------
# One table an area; together they walk every action that saves
# (`ctest -L full-data-folder`).
foreach(_test emu_tst_fullDataFolderDevice emu_tst_fullDataFolderLight emu_tst_fullDataFolderMacro
              emu_tst_fullDataFolderSettings)
    if(TEST ${_test})
        set_property(TEST ${_test} APPEND PROPERTY LABELS full-data-folder)
    endif()
endforeach()

# ---- tests that start the program itself --------------------------------------
# Every other test depends only on the libraries it links; these run bin/zelvik.
foreach(_test tst_singleInstance tst_startConsole)
    if(TARGET ${_test})
        add_dependencies(${_test} zelvik)
    endif()
endforeach()

# ---- the longest tests start first ----------------------------------------------
# ctest starts the costliest tests first when it has no record of earlier runs
# (a clean tree, CI): these take a minute or more of waiting on a busy
# machine, and started last they would hold the run up alone. The figures are
# seconds of one run on a loaded 8-core machine.
set(_longTests emu_tst_firmwareUpgrade 130  emu_tst_replug 100  emu_tst_textContrast 60
               tst_singleInstance 50  emu_tst_onboard 50  emu_tst_textFit 40
               emu_tst_textFit_languages_1 25  emu_tst_textFit_languages_2 25
               emu_tst_textFit_languages_3 25  emu_tst_textFit_languages_4 25  emu_tst_textFit_scale2 30
               tst_pulseLoopbackCapture 25  tst_macroKill 25)
while(_longTests)
    list(POP_FRONT _longTests _test _seconds)
    if(TEST ${_test})
        set_tests_properties(${_test} PROPERTIES COST ${_seconds})
    endif()
endwhile()
