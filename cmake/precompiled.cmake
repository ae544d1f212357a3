# Precompiled headers. Qt's headers are most of what a file of this program
# costs to compile, so each group of targets whose compile flags agree shares
# one precompiled header: the rules libraries (QtCore and QtSql only, so that
# rules code never sees a widget), the libraries with screens, and the test
# programs in three kinds (rules without Gui, rules, screens), since <QTest>
# brings in Gui's and Widgets' helpers by the modules a test links.
#
# A target reusing another's header must be compiled with the same options,
# sanitizers and definitions, give or take definitions of its own that the
# headers do not read; should that ever stop holding, clang refuses the header
# and gcc warns (-Winvalid-pch, added by CMake), which the warnings-as-errors
# build turns into a failure.
option(TORVA_PCH "Compile with precompiled headers" ON)
if(TORVA_PCH)
  # ccache serves files that include a precompiled header once it may
  # overlook the header's macros and a freshly written header, and reads a
  # header whose contents it can hash: gcc's as its preprocessed output names
  # it, clang's without the time it was made.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
                        "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endif()

set(TORVA_PCH_RULES
    <algorithm> <functional> <map> <memory> <optional> <vector>
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QObject>
    <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>
    <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(TORVA_PCH_SCREENS
    ${TORVA_PCH_RULES}
    <QApplication> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel>
    <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMessageBox> <QPainter> <QPointer> <QPushButton> <QTabWidget>
    <QTableWidget> <QTimer> <QVBoxLayout> <QWidget>)

# Whether a target reaches Qt Widgets through what it links.
function(torva_links_widgets target result)
  set(found OFF)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link STREQUAL "Qt6::Widgets")
      set(found ON)
    elseif(link MATCHES "^torvataxes_" AND TARGET ${link})
      torva_links_widgets(${link} found)
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Called once every target is made.
function(torva_precompile_headers)
  if(NOT TORVA_PCH)
    return()
  endif()
  # Each kind of library reuses the header of a target that compiles nothing
  # else, with the options src/ gives every library and only the definitions
  # every library of that kind has: gcc refuses a header made with a macro,
  # even CMake's <target>_EXPORTS, that the file using it lacks.
  foreach(kind rules screens)
    add_library(torvataxes_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    get_target_property(options torvataxes_store COMPILE_OPTIONS)
    set_target_properties(torvataxes_pch_${kind} PROPERTIES COMPILE_OPTIONS "${options}" AUTOMOC OFF)
  endforeach()
  target_link_libraries(torvataxes_pch_rules PRIVATE Qt6::Sql)
  target_precompile_headers(torvataxes_pch_rules PRIVATE ${TORVA_PCH_RULES})
  target_link_libraries(torvataxes_pch_screens PRIVATE Qt6::Sql Qt6::Widgets)
  target_precompile_headers(torvataxes_pch_screens PRIVATE ${TORVA_PCH_SCREENS})
  foreach(library IN LISTS TORVATAXES_LIBRARIES)
    torva_links_widgets(${library} widgets)
    if(widgets)
      target_precompile_headers(${library} REUSE_FROM torvataxes_pch_screens)
    else()
      target_precompile_headers(${library} REUSE_FROM torvataxes_pch_rules)
    endif()
  endforeach()

  if(BUILD_TESTING)
    target_precompile_headers(torvataxes_testdb PRIVATE <QTest> ${TORVA_PCH_RULES})
    target_precompile_headers(torvataxes_testdemo PRIVATE <QTest> ${TORVA_PCH_RULES})
    target_precompile_headers(torvataxes_testsupport PRIVATE <QTest> ${TORVA_PCH_SCREENS})
    target_precompile_headers(torvataxes_testshell REUSE_FROM torvataxes_testsupport)
    get_property(test_targets DIRECTORY tests PROPERTY BUILDSYSTEM_TARGETS)
    foreach(test IN LISTS test_targets)
      if(NOT test MATCHES "^tst_")
        continue()
      endif()
      # A test sees Gui's or Widgets' test helpers by what it links, as its
      # support library does.
      get_target_property(links ${test} LINK_LIBRARIES)
      torva_links_widgets(${test} widgets)
      if(widgets)
        set(donor torvataxes_testsupport)
      elseif(torvataxes_store IN_LIST links)
        set(donor torvataxes_testdb)
      else()
        set(donor torvataxes_testdemo)
      endif()
      target_precompile_headers(${test} REUSE_FROM ${donor})
      # A test's moc output is included by its own file, which leaves the
      # target's moc compilation empty: loading the header would be its cost.
      set_source_files_properties(${CMAKE_BINARY_DIR}/tests/${test}_autogen/mocs_compilation.cpp
                                  TARGET_DIRECTORY ${test} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
  endif()
endfunction()
