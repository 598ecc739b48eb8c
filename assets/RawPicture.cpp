// Writes a picture in the form the program reads fastest: a 16-byte head
// ("ORBRGB32" for an opaque picture, "ORBARGBP" for one with transparency,
// then width and height as 32-bit numbers) and the pixels as 32-bit words,
// 0xffRRGGBB or premultiplied 0xAARRGGBB, the form the toolkit paints from,
// row after row, in this machine's byte order. The build writes it beside the
// PNG for the pictures the window shows at once or often; the program then
// shows the pixels where the resource data lies instead of decoding the PNG.
//   orbelin_raw_picture in.png out.rgb32
#include "assets/RawPicture.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s in.png out.rgb32\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels =
        picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    orbelin::assets::TRawHead head;
    std::memcpy(head.magic, alpha ? orbelin::assets::kRawAlphaMagic : orbelin::assets::kRawMagic,
                sizeof head.magic);
    head.width = static_cast<std::uint32_t>(pixels.width());
    head.height = static_cast<std::uint32_t>(pixels.height());
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    bool ok = out.write(reinterpret_cast<const char*>(&head), sizeof head) == sizeof head;
    const qsizetype row = static_cast<qsizetype>(head.width) * 4;
    for (int y = 0; ok && y < pixels.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) == row;
    if (!ok || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
