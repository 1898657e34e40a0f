/*
 * Unpacks one named entry of a zip archive from memory with libzip. readEntry() wraps the caller's
 * bytes in a zip source, opens the archive read-only, finds the entry and reads it piece by piece
 * under a size cap. A failed step throws Error with a Portuguese text, most of them including the
 * reason built by zipErrorText(). Ownership passes from the source to the archive once opening
 * succeeds, and the archive and entry handles are then held by unique_ptr, so a throw releases
 * them.
 */
#include "ResultsArchive.h"
#include <zip.h>
#include <memory>

namespace ResultsArchive {

namespace {

// The reason in Portuguese; the library's own words follow in parentheses.
QString zipErrorText(zip_error_t *e)
{
    QString reason;
    switch (zip_error_code_zip(e)) {
    case ZIP_ER_NOZIP: reason = QStringLiteral("o conteúdo não tem o formato zip"); break;
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF: reason = QStringLiteral("o arquivo zip está incompleto ou danificado"); break;
    case ZIP_ER_CRC:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB: reason = QStringLiteral("os dados compactados estão danificados"); break;
    case ZIP_ER_MULTIDISK: reason = QStringLiteral("arquivos zip em várias partes não são aceitos"); break;
    case ZIP_ER_COMPNOTSUPP: reason = QStringLiteral("o método de compactação não é aceito"); break;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: reason = QStringLiteral("o arquivo zip está protegido por senha"); break;
    case ZIP_ER_MEMORY: reason = QStringLiteral("falta memória"); break;
    default: reason = QStringLiteral("erro ao ler o arquivo zip"); break;
    }
    return reason + QStringLiteral(" (") + QString::fromLocal8Bit(zip_error_strerror(e)) + QLatin1Char(')');
}

struct ArchiveCloser {
    // Discarding drops the archive without writing anything, which suits one opened for reading,
    // and unlike zip_close it cannot fail.
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

} // namespace

QByteArray readEntry(QByteArrayView archive, const QString &name, qint64 maxSize)
{
    if (archive.isEmpty())
        throw Error(QStringLiteral("O arquivo recebido está vazio e não é um arquivo zip."));

    zip_error_t err;
    zip_error_init(&err);
    // The source only borrows the bytes (freep 0): they outlive the archive here.
    zip_source_t *src = zip_source_buffer_create(archive.data(), zip_uint64_t(archive.size()), 0, &err);
    if (!src) {
        // The text has to be built before zip_error_fini, which releases what the error holds.
        const QString t = zipErrorText(&err);
        zip_error_fini(&err);
        throw Error(QStringLiteral("Não foi possível ler o arquivo zip recebido: %1").arg(t));
    }
    zip_t *raw = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!raw) {
        // A failed open leaves the source with the caller, so it is freed here. After a successful
        // open the archive owns it, and freeing it separately would release it twice.
        zip_source_free(src);
        const QString t = zipErrorText(&err);
        zip_error_fini(&err);
        throw Error(QStringLiteral("O arquivo recebido não é um arquivo zip válido: %1.").arg(t));
    }
    zip_error_fini(&err);
    std::unique_ptr<zip_t, ArchiveCloser> za(raw);

    // Kept in a variable so the bytes behind constData() live through the lookup; libzip takes
    // names as UTF-8 by default.
    const QByteArray entryName = name.toUtf8();
    const zip_int64_t index = zip_name_locate(za.get(), entryName.constData(), ZIP_FL_NOCASE);
    if (index < 0)
        throw Error(QStringLiteral("O arquivo zip recebido não contém a página \"%1\".").arg(name));

    zip_stat_t st;
    zip_stat_init(&st);
    // An early refusal before anything is unpacked. If the size is unknown the test is passed
    // over, and the limit in the read loop decides.
    if (zip_stat_index(za.get(), zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size > zip_uint64_t(maxSize))
        throw Error(QStringLiteral("A página \"%1\" do arquivo zip passa do tamanho permitido (%2 bytes).")
                        .arg(name).arg(maxSize));

    // Declared after za, so it is destroyed first: the entry must be closed before its archive
    // goes away.
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(za.get(), zip_uint64_t(index), 0));
    if (!file)
        throw Error(QStringLiteral("Não foi possível abrir a página \"%1\" do arquivo zip: %2")
                        .arg(name, zipErrorText(zip_get_error(za.get()))));

    // The declared size is not trusted: read in pieces and stop past the cap.
    QByteArray out;
    // A size that reaches this point has passed the check above, so the reservation stays within
    // maxSize.
    if (st.valid & ZIP_STAT_SIZE)
        out.reserve(qsizetype(st.size));
    char buf[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buf, sizeof buf);
        // Damaged compressed data and a checksum mismatch surface as a negative count while
        // reading.
        if (n < 0)
            throw Error(QStringLiteral("A página \"%1\" do arquivo zip está danificada: %2")
                            .arg(name, zipErrorText(zip_file_get_error(file.get()))));
        if (n == 0)
            break;
        // Tested before appending, so out never grows past maxSize; an entry of exactly maxSize
        // bytes is accepted.
        if (out.size() + n > maxSize)
            throw Error(QStringLiteral("A página \"%1\" do arquivo zip passa do tamanho permitido (%2 bytes).")
                            .arg(name).arg(maxSize));
        out.append(buf, qsizetype(n));
    }
    // release() keeps the deleter from closing the entry a second time. The explicit close is
    // there for its result, which the deleter ignores.
    if (zip_fclose(file.release()) != 0)
        throw Error(QStringLiteral("A página \"%1\" do arquivo zip está danificada.").arg(name));
    return out;
}

} // namespace ResultsArchive
