target_sources(zelvik_core PRIVATE
    macroEventAttributes.h
    safeFileQueue.cpp safeFileQueue.h
    xmlInterface.cpp xmlInterface.h
    xmlPrint.cpp xmlPrint.h
    xmlReadBack.cpp xmlReadBack.h
    keyBindingReferences.cpp keyBindingReferences.h
    profileFiles.cpp profileFiles.h
    xmlStoreLog.cpp
    xmlText.h
)
