# The shell widgets shared by the main window and the pages: toast, arrow
# pop-up, home page and its device cards, flow layout, owner-drawn button,
# scrolling label, the list operation menus, and fitting a caption to its room.
set(_shell ${CMAKE_CURRENT_LIST_DIR})
target_sources(zelvik_ui PRIVATE
    ${_shell}/CbNoticeInterface.h
    ${_shell}/CbNotice.cpp ${_shell}/CbNotice.h ${_shell}/noticePlacement.cpp ${_shell}/noticePlacement.h
    ${_shell}/frameBackground.cpp ${_shell}/frameBackground.h
    ${_shell}/focusRing.cpp ${_shell}/focusRing.h
    ${_shell}/keyboardReach.cpp ${_shell}/keyboardReach.h
    ${_shell}/dropDownListName.cpp ${_shell}/dropDownListName.h
    ${_shell}/whenShown.cpp ${_shell}/whenShown.h
    ${_shell}/themedPictureSheets.cpp ${_shell}/themedPictureSheets.h
    ${_shell}/dialogPlacement.cpp ${_shell}/dialogPlacement.h
    ${_shell}/ArrowWidget.cpp ${_shell}/ArrowWidget.h
    ${_shell}/QRcodeShowTool.cpp ${_shell}/QRcodeShowTool.h
    ${_shell}/DHomePage.cpp ${_shell}/DHomePage.h ${_shell}/DHomePage.ui
    ${_shell}/pressableAccessible.cpp ${_shell}/pressableAccessible.h
    ${_shell}/DHomeDeviceListItem.cpp ${_shell}/DHomeDeviceListItem.h ${_shell}/DHomeDeviceListItem.ui
    ${_shell}/DHomeDeviceListWidget.cpp ${_shell}/DHomeDeviceListWidget.h ${_shell}/DHomeDeviceListWidget.ui
    ${_shell}/FlowLayout.cpp ${_shell}/FlowLayout.h
    ${_shell}/CustomButton.cpp ${_shell}/CustomButton.h
    ${_shell}/ownerDrawnText.h ${_shell}/textFitting.cpp ${_shell}/textFitting.h
    ${_shell}/wholeRowsColumn.cpp ${_shell}/wholeRowsColumn.h
    ${_shell}/layoutRows.h
    ${_shell}/pressableButtonGroup.cpp ${_shell}/pressableButtonGroup.h
    ${_shell}/TextMoveWidget.cpp ${_shell}/TextMoveWidget.h
    ${_shell}/macroMenuToolWidget.cpp ${_shell}/macroMenuToolWidget.h ${_shell}/macroMenuToolWidget.ui
    ${_shell}/proFileOperateMenuToolWidget.cpp ${_shell}/proFileOperateMenuToolWidget.h
    ${_shell}/proFileOperateMenuToolWidget.ui
)
