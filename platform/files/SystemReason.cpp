/*
 * Finds the errno behind an error text by comparing it with Qt's own text for each number, then
 * words that number in Portuguese. Writes take their words from the switch here, while reads hand
 * the number to PlayerFile::reason. A text that matches no number passes through both unchanged.
 * No state is kept between calls.
 */
#include "SystemReason.h"
#include "PlayerFile.h"
#include <cerrno>

namespace SystemReason {

int errorOf(const QString &qtText)
{
    const QString text = qtText.trimmed();
    if (text.isEmpty())
        return 0;
    // Linux numbers its errors below 134; the loop stops well past that.
    for (int e = 1; e < 200; ++e)
        if (qt_error_string(e) == text)
            return e;
    return 0;
}

QString ofWrite(int e)
{
    switch (e) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço livre no disco");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para gravar na pasta");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case EIO:
        return QStringLiteral("erro de gravação no dispositivo");
    case ReadOnlyFileError:
        return QStringLiteral("o arquivo está marcado como somente leitura");
    case EFBIG:
        return QStringLiteral("o arquivo é grande demais para o disco");
    case EISDIR:
        return QStringLiteral("o nome é de uma pasta, não de um arquivo");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais no sistema");
    case ENOMEM:
        return QStringLiteral("não há memória suficiente");
    default:
        return QStringLiteral("erro do sistema nº %1").arg(e);
    }
}

QString ofWrite(const QString &qtText)
{
    const int e = errorOf(qtText);
    // On Linux the text of ENOSPC comes back as 28 and gives the words for a full disk. 0 is no
    // error's number, so it can mark a text to keep.
    return e ? ofWrite(e) : qtText;
}

QString ofRead(const QString &qtText)
{
    const int e = errorOf(qtText);
    return e ? PlayerFile::reason(e) : qtText;
}

} // namespace SystemReason
