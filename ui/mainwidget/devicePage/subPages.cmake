# The sub-pages the device page hosts: key-function pages, mouse views,
# on-board views and pop-ups, PC profile rows, the save-light prompt.
set(_sub ${CMAKE_CURRENT_LIST_DIR})
target_sources(zelvik_ui PRIVATE
    ${_sub}/../questionSeam.cpp ${_sub}/../questionSeam.h
    ${_sub}/../themedQuestion.cpp ${_sub}/../themedQuestion.h
    ${_sub}/devicePageKeyboardAccess.cpp ${_sub}/devicePageKeyboardAccess.h
    ${_sub}/DTipInfoDia.cpp ${_sub}/DTipInfoDia.h ${_sub}/DTipInfoDia.ui
    ${_sub}/keyFunction/DChangProfilePage.cpp ${_sub}/keyFunction/DChangProfilePage.h ${_sub}/keyFunction/DChangProfilePage.ui
    ${_sub}/keyFunction/DChangeKeyPage.cpp ${_sub}/keyFunction/DChangeKeyPage.h ${_sub}/keyFunction/DChangeKeyPage.ui
    ${_sub}/keyFunction/placeholderCaption.cpp ${_sub}/keyFunction/placeholderCaption.h
    ${_sub}/keyFunction/DCustomEventListPage.cpp ${_sub}/keyFunction/DCustomEventListPage.h ${_sub}/keyFunction/DCustomEventListPage.ui
    ${_sub}/keyFunction/DHotKeyPage.cpp ${_sub}/keyFunction/DHotKeyPage.h ${_sub}/keyFunction/DHotKeyPage.ui
    ${_sub}/keyFunction/DKeyCombinationPage.cpp ${_sub}/keyFunction/DKeyCombinationPage.h ${_sub}/keyFunction/DKeyCombinationPage.ui
    ${_sub}/keyFunction/DKeyDisablePage.cpp ${_sub}/keyFunction/DKeyDisablePage.h ${_sub}/keyFunction/DKeyDisablePage.ui
    ${_sub}/keyFunction/DKeyWithAppPage.cpp ${_sub}/keyFunction/DKeyWithAppPage.h ${_sub}/keyFunction/DKeyWithAppPage.ui
    ${_sub}/keyFunction/DKeyWithTextPage.cpp ${_sub}/keyFunction/DKeyWithTextPage.h ${_sub}/keyFunction/DKeyWithTextPage.ui
    ${_sub}/keyFunction/DMacroCmdPage.cpp ${_sub}/keyFunction/DMacroCmdPage.h ${_sub}/keyFunction/DMacroCmdPage.ui
    ${_sub}/keyFunction/DMouseKeyPage.cpp ${_sub}/keyFunction/DMouseKeyPage.h ${_sub}/keyFunction/DMouseKeyPage.ui
    ${_sub}/keyFunction/DMultimediaPage.cpp ${_sub}/keyFunction/DMultimediaPage.h ${_sub}/keyFunction/DMultimediaPage.ui
    ${_sub}/keyFunction/DPerformancePage.cpp ${_sub}/keyFunction/DPerformancePage.h ${_sub}/keyFunction/DPerformancePage.ui
    ${_sub}/keyFunction/DCustomEventListItem.cpp ${_sub}/keyFunction/DCustomEventListItem.h ${_sub}/keyFunction/DCustomEventListItem.ui
    ${_sub}/keyFunction/DCustomEventWidget.cpp ${_sub}/keyFunction/DCustomEventWidget.h ${_sub}/keyFunction/DCustomEventWidget.ui
    ${_sub}/keyFunction/keyFunctionFrame.cpp ${_sub}/keyFunction/keyFunctionFrame.h
    ${_sub}/keyFunction/keyFunctionPage.cpp ${_sub}/keyFunction/keyFunctionPage.h
    ${_sub}/keyFunction/codeChoicePage.cpp ${_sub}/keyFunction/codeChoicePage.h
    ${_sub}/keyFunction/keyFunctionKinds.cpp ${_sub}/keyFunction/keyFunctionKinds.h
    ${_sub}/keyFunction/keyFunctionPanel.cpp ${_sub}/keyFunction/keyFunctionPanel.h
    ${_sub}/keyFunction/missingTarget.cpp ${_sub}/keyFunction/missingTarget.h
    ${_sub}/keyFunction/keyBindingText.cpp ${_sub}/keyFunction/keyBindingText.h
    ${_sub}/keyFunction/textLengthNote.cpp ${_sub}/keyFunction/textLengthNote.h
    ${_sub}/keyFunction/wrappingRadioButton.cpp ${_sub}/keyFunction/wrappingRadioButton.h
    ${_sub}/keyFunctionController.cpp ${_sub}/keyFunctionController.h
    ${_sub}/keyFunctionNames.cpp ${_sub}/keyFunctionNames.h
    ${_sub}/mouseRingButtons.h
    ${_sub}/keyFunction/DResetDefaultPage.cpp ${_sub}/keyFunction/DResetDefaultPage.h ${_sub}/keyFunction/DResetDefaultPage.ui
    ${_sub}/mouse/DMouseLightPage.cpp ${_sub}/mouse/DMouseLightPage.h
    ${_sub}/mouse/DMousePage.cpp ${_sub}/mouse/DMousePage.h
    ${_sub}/mouse/DMousePerformanceView.cpp ${_sub}/mouse/DMousePerformanceView.h
    ${_sub}/mouse/DmouseConfigView.cpp ${_sub}/mouse/DmouseConfigView.h
    ${_sub}/onboard/DOnboardPage.cpp ${_sub}/onboard/DOnboardPage.h ${_sub}/onboard/DOnboardPage.ui
    ${_sub}/onboard/onboardExplainDia.cpp ${_sub}/onboard/onboardExplainDia.h ${_sub}/onboard/onboardExplainDia.ui
    ${_sub}/onboard/onboardProfileMenuToolWidget.cpp ${_sub}/onboard/onboardProfileMenuToolWidget.h ${_sub}/onboard/onboardProfileMenuToolWidget.ui
    ${_sub}/onboard/onboardJobProgress.cpp ${_sub}/onboard/onboardJobProgress.h
    ${_sub}/onboardController.cpp ${_sub}/onboardController.h
    ${_sub}/onboardControllerDownload.cpp
    ${_sub}/onboardControllerSetup.cpp
    ${_sub}/onboard/profileListItem.cpp ${_sub}/onboard/profileListItem.h ${_sub}/onboard/profileListItem.ui
)
# The mouse views' forms and helpers.
target_sources(zelvik_ui PRIVATE
    ${_sub}/mouse/DDpiConfigListItem.cpp ${_sub}/mouse/DDpiConfigListItem.h ${_sub}/mouse/DDpiConfigListItem.ui
    ${_sub}/mouse/DMouseLightPage.ui ${_sub}/mouse/DMousePage.ui ${_sub}/mouse/DMousePerformanceView.ui
    ${_sub}/mouse/DmouseConfigView.ui
    ${_sub}/mouse/mouseViewTheme.h
)
