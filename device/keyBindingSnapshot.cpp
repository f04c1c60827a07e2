#include "device/keyBindingSnapshot.h"

#include "core/commonTypes.h"
#include "core/xmlInterface.h"
#include "device/keyFunctionEncoding.h"

#include <cstring>

using keyFunctionEncoding::leadingNumber;

std::shared_ptr<const keyBindingSnapshot> keyBindingSnapshot::read(xmlInterface *xml, const QByteArray &path,
                                                                   int profileIndex)
{
    auto snapshot = std::make_shared<keyBindingSnapshot>();
    snapshot->m_profilePath = path;
    snapshot->m_profileIndex = profileIndex;
    // Until the device page names the profile file, every key is unbound.
    if (!xml || path.isEmpty())
        return snapshot;
    snapshot->m_hasProfile = true;
    const QByteArray key = QByteArray::number(profileIndex);

    QList<xmlInterface::keyBindingText> texts;
    xml->readKeyBindings(path.constData(), key.constData(), &texts);
    snapshot->m_bindings.reserve(texts.size());
    for (const xmlInterface::keyBindingText &t : qAsConst(texts)) {
        // A key is looked up by its code as decimal text: only an entry
        // written that way is ever found, and the first one wins.
        bool ok = false;
        const int code = t.keyCode.toInt(&ok);
        if (!ok || QByteArray::number(code) != t.keyCode || snapshot->m_bindings.contains(code))
            continue;
        keyBinding b;
        b.operateType = t.operateType == "-1" ? -1 : leadingNumber(t.operateType);
        b.repeatNum = leadingNumber(t.repeatNum);
        b.mode = leadingNumber(t.mode);
        b.value = t.value;
        snapshot->m_bindings.insert(code, b);
    }

    // A profile without switches filters nothing.
    functionSettingInfo f;
    for (char *s : {f.feature1, f.feature2, f.feature3, f.feature4})
        qstrncpy(s, "0", sizeof f.feature1);
    xml->readFunctionSetting(path.constData(), key.constData(), &f);
    const char *features[4] = {f.feature1, f.feature2, f.feature3, f.feature4};
    for (int i = 0; i < 4; ++i)
        snapshot->m_features[i] = std::strcmp(features[i], "1") == 0;
    return snapshot;
}
