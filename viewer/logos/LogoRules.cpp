#include "LogoRules.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QUrl>

namespace {

// A logo of 4096 x 4096 is already far more than a list entry needs.
constexpr qint64 kLargestDecodedPixels = 4096LL * 4096LL;

} // namespace

bool IsLogoAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QImage DecodeLogo(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Raster formats only, told by their bytes: a vector picture may refer to
    // files of this computer, and a device among them would hold the decoder
    // (and every thread that waits on the image readers) for good.
    static const QList<QByteArray> kRasterFormats{"png",  "jpeg", "jpg", "gif",
                                                  "webp", "ico",  "bmp"};
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!kRasterFormats.contains(format))
        return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    // The size comes from the header, before any pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        qint64(size.width()) * qint64(size.height()) > kLargestDecodedPixels)
        return {};
    if (size.width() > kLogoSide || size.height() > kLogoSide)
        reader.setScaledSize(size.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Readers that cannot scale while decoding leave it to here.
    if (image.width() > kLogoSide || image.height() > kLogoSide)
        image = image.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage RowLogo(const QImage& picture) {
    const QImage row = picture.width() > kLogoRowSide || picture.height() > kLogoRowSide
                           ? picture.scaled(kLogoRowSide, kLogoRowSide, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation)
                           : picture;
    return row.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString LogoFileName(const QString& address) {
    return QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex());
}
