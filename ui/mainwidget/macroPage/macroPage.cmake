# The macro editor: the page, its list rows and event rows and their forms (the
# event rules that need no widget are in core/macroEvents.*).
set(_macro ${CMAKE_CURRENT_LIST_DIR})
target_sources(zelvik_ui PRIVATE
    ${_macro}/DMacroPage.cpp ${_macro}/DMacroPage.h ${_macro}/DMacroPage.ui
    ${_macro}/DMacroPageRecord.cpp ${_macro}/DMacroPageEdit.cpp ${_macro}/DMacroPageFiles.cpp
    ${_macro}/DMacroPageTheme.cpp
    ${_macro}/macroImportBox.cpp ${_macro}/macroImportBox.h
    ${_macro}/macroImportRun.cpp ${_macro}/macroImportRun.h
    ${_macro}/DCatchKeyAndMouseItem.cpp ${_macro}/DCatchKeyAndMouseItem.h ${_macro}/DCatchKeyAndMouseItem.ui
    ${_macro}/DMacroListItem.cpp ${_macro}/DMacroListItem.h ${_macro}/DMacroListItem.ui
)
