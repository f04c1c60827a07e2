target_sources(appcore PRIVATE
    safeFile.cpp safeFile.h
    xmlInterface.cpp xmlInterface.h
    xmlReadBack.cpp xmlReadBack.h
    xmlStoreLog.cpp
    xmlText.h
)
