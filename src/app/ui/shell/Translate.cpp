/*
 * Looks texts up through Qt's id-based translation, encoding QString keys as UTF-8 first.
 */
#include "ui/shell/Translate.h"

#include <QCoreApplication>

namespace l10n {

QString tr(const char* key)
{
    return qtTrId(key);
}

QString tr(const QString& key)
{
    return qtTrId(key.toUtf8().constData());
}

} // namespace l10n
