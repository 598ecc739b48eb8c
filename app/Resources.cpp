/*
 * Turns named pictures into pixmaps and icons, putting off an icon's decoding until it is needed.
 * IconOf checks only that the name exists and wraps it in an icon engine, whose first request for
 * pixels or a size goes through Load. Load counts each successful decode in one table for the
 * whole process, which TimesDecoded reads. That table has no lock, so calls must not overlap
 * across threads.
 */
#include "app/Resources.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace orbelin::resources {

namespace a = orbelin::assets;

int PictureOfSlot(int slot) { return a::kPictureOfSlot.at(static_cast<std::size_t>(slot)); }

namespace {

QHash<QString, int>& decodes() {
    static QHash<QString, int> counts;
    return counts;
}

// Holds the name until the pixels are first needed, then the one decoded copy,
// shared by every copy of the icon.
class TPictureIconEngine final : public QIconEngine {
public:
    explicit TPictureIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture());
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap& pm = picture();
        // A picture that fits is returned as it is, never enlarged; a 100x50 one asked for at
        // 32x32 becomes 32x16. actualSize follows the same rule and must stay in step.
        if (pm.isNull() || (pm.width() <= size.width() && pm.height() <= size.height()))
            return pm;
        return pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize own = picture().size();
        return own.width() <= size.width() && own.height() <= size.height()
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture().size()}; }
    // A clone made after decoding shares the pixels; one made before decodes for itself.
    QIconEngine* clone() const override { return new TPictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("TPictureIconEngine"); }
    bool isNull() override { return false; }

private:
    const QPixmap& picture() {
        // The flag, not a null test, marks the attempt, so a failed load is not repeated at every
        // paint.
        if (!decoded_) {
            decoded_ = true;
            picture_ = Load(name_);
        }
        return picture_;
    }

    QString name_;
    bool decoded_ = false;
    QPixmap picture_;
};

} // namespace

QPixmap Load(const QString& name) {
    const QImage picture = a::Picture(name);
    if (picture.isNull())
        return {};
    ++decodes()[name];
    // A picture in the program's native pixel format becomes a pixmap without a copy.
    return QPixmap::fromImage(picture);
}

QIcon IconOf(const QString& name) {
    a::InitResources();
    if (!a::HasPicture(name))
        return {};
    return QIcon(new TPictureIconEngine(name));
}

// value() answers 0 for an unknown name without adding it to the table.
int TimesDecoded(const QString& name) { return decodes().value(name); }

} // namespace orbelin::resources
