target_sources(appcore PRIVATE
    xmlInterface.cpp xmlInterface.h
    xmlStoreLog.cpp
    xmlText.h
)
