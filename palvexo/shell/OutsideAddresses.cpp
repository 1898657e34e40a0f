/*
 * Reads an address from the settings file, checks it and hands it to the browser. openInBrowser()
 * calls usable(), which calls read(); a failed check shows its message in usable(), and an empty
 * QUrl carries the refusal back.
 */
#include "OutsideAddresses.h"
#include "ConfIni.h"
#include "DialogService.h"
#include "IniFile.h"
#include "Services.h"

namespace OutsideAddresses {

QString read(const QString &key)
{
    return IniFile(ConfIni::path()).readString(QLatin1String(Section), key).trimmed();
}

QUrl usable(const QString &key)
{
    const QString address = read(key);
    if (address.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Este endereço ainda não foi configurado (conf.ini, seção %1, chave %2).")
                                 .arg(QLatin1String(Section), key));
        return QUrl();
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address written without a scheme, or with a scheme but no host, is refused here too.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("O endereço configurado em conf.ini (seção %1, chave %2) não é válido.")
                                 .arg(QLatin1String(Section), key));
        return QUrl();
    }
    return url;
}

bool openInBrowser(const QString &key)
{
    const QUrl url = usable(key);
    if (url.isEmpty())
        return false;
    Services::browser().open(url);
    // True means the page was handed to the browser service, not that it loaded.
    return true;
}

} // namespace OutsideAddresses
