target_sources(appcore PRIVATE
    safeFile.cpp safeFile.h
    xmlInterface.cpp xmlInterface.h
    xmlStoreLog.cpp
    xmlText.h
)
