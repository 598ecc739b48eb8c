#include "app/Widgets.h"

#include "app/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>

namespace orbelin {

namespace {

// Every row of a list is rowHeight pixels high: told once by the delegate
// rather than stored with each of the list's entries (the year list has 1400).
class TRowHeightDelegate final : public QStyledItemDelegate {
public:
    TRowHeightDelegate(QObject* parent, int rowHeight)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }
    void SetTextRaise(int pixels) { raise_ = pixels; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (raise_ == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row as the style draws it, without its text; then the text, as
        // the style places it, that many pixels higher.
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* view = o.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view);
        o.text = text;
        const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &o, view);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(o.font);
        const bool selected = o.state.testFlag(QStyle::State_Selected);
        painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(place.translated(0, -raise_), int(o.displayAlignment),
                          o.fontMetrics.elidedText(text, o.textElideMode, place.width()));
        painter->restore();
    }

private:
    int rowHeight_;
    int raise_ = 0;
};

} // namespace

QRect TextRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = button->inherits("QCheckBox")      ? QStyle::SE_CheckBoxContents
                                        : button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(contents, &option, button);
}

void FitTextToRoom(QAbstractButton* button) {
    QFont font = button->font();
    while (QFontMetrics(font).horizontalAdvance(button->text()) > TextRoom(button).width() &&
           font.stretch() > 60) {
        font.setStretch(font.stretch() - 5);
        button->setFont(font);
    }
}

void SetColours(QWidget* widget, QRgb text, TextRoles roles, std::optional<QRgb> background) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, text);
    if (roles == TextRoles::All) {
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
    }
    if (background) {
        p.setColor(QPalette::Window, *background);
        p.setColor(QPalette::Base, *background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

// The list's entries: their number and how each one's text is made, and as
// each entry's tip its text when asked for.
class TListBox::TEntries final : public QAbstractListModel {
public:
    explicit TEntries(QObject* parent) : QAbstractListModel(parent) {}

    void SetTexts(int count, std::function<QString(int)> text) {
        beginResetModel();
        count_ = count;
        text_ = std::move(text);
        endResetModel();
    }
    void SetTextTips(bool on) { tips_ = on; }
    int Count() const { return count_; }
    QString Text(int row) const { return row >= 0 && row < count_ ? text_(row) : QString(); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || (tips_ && role == Qt::ToolTipRole))
            return Text(index.row());
        return {};
    }

private:
    int count_ = 0;
    std::function<QString(int)> text_;
    bool tips_ = false;
};

TListBox::TListBox(QWidget* parent, const QString& name, const QRect& place, int rowHeight)
    : QListView(parent), entries_(new TEntries(this)) {
    setItemDelegate(new TRowHeightDelegate(this, rowHeight));
    setObjectName(name);
    setGeometry(place);
    setModel(entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                if (!fromCode_ && OnClick)
                    OnClick(this);
            });
}

void TListBox::SetItems(const QStringList& items) {
    SetItems(static_cast<int>(items.size()), [items](int row) { return items.at(row); });
}

void TListBox::SetItems(int count, std::function<QString(int row)> text) {
    const bool was = fromCode_;
    fromCode_ = true;
    entries_->SetTexts(count, std::move(text));
    MakeCurrent(-1);
    fromCode_ = was;
}

void TListBox::SetTextTips(bool on) { entries_->SetTextTips(on); }

void TListBox::SetTextRaise(int pixels) {
    static_cast<TRowHeightDelegate*>(itemDelegate())->SetTextRaise(pixels);
    viewport()->update();
}

int TListBox::Count() const { return entries_->Count(); }

QString TListBox::Item(int index) const { return entries_->Text(index); }

int TListBox::ItemIndex() const { return currentIndex().row(); }

void TListBox::MakeCurrent(int index) {
    selectionModel()->setCurrentIndex(entries_->index(index), QItemSelectionModel::ClearAndSelect);
}

void TListBox::PickItem(int index) { MakeCurrent(index); }

void TListBox::SetItemIndex(int index) {
    const bool was = fromCode_;
    fromCode_ = true;
    if (index < 0 || index >= Count()) {
        MakeCurrent(-1);
        clearSelection();
    } else {
        MakeCurrent(index);
        scrollTo(entries_->index(index), QAbstractItemView::EnsureVisible);
    }
    fromCode_ = was;
}

namespace {

// The value as QPixmap::load writes it into its cache keys: each byte's two
// hexadecimal digits, the low one first, bytes in memory order.
template <typename T>
QString KeyDigits(T value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString digits;
    const auto* byte = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        digits += QLatin1Char(kDigits[byte[i] & 0xf]);
        digits += QLatin1Char(kDigits[byte[i] >> 4]);
    }
    return digits;
}

// The style (Fusion) draws a group box's frame from a picture of the toolkit's
// own resources, loaded by its name alone: to learn how to decode it the image
// reader first loads every image plugin there is and asks each one (three
// libraries, about 2.5 ms of the window's first paint). Decoded here by the
// toolkit's own PNG reader, the picture goes into the pixmap cache under the
// key that load looks it up by, and the style finds it there. Were the key
// ever another, the style would load the picture itself, as before: the frame
// looks the same either way.
void DecodeGroupBoxFrame() {
    static const bool done = [] {
        const QString name = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
        const QFileInfo info(name);
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
            !info.exists())
            return true;
        QImageReader reader(name, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            return true;
        constexpr unsigned kPixmapType = 0; // QPlatformPixmap::PixmapType, not a bitmap
        QPixmapCache::insert(QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                                 KeyDigits(static_cast<unsigned>(info.lastModified().toSecsSinceEpoch())) +
                                 KeyDigits(static_cast<quint64>(info.size())) + KeyDigits(kPixmapType),
                             QPixmap::fromImage(picture));
        return true;
    }();
    (void)done;
}

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QRect& place,
                         const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    DecodeGroupBoxFrame();
    setObjectName(name);
    setGeometry(place);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(name + QString::number(i));
        group_->addButton(button, i);
        layout->addWidget(button);
    }
    // idClicked comes from the user only; checking a button from code is silent.
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick)
            OnClick(this);
    });
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = group_->button(index))
        b->setChecked(true);
}

TPhasePicture::TPhasePicture(QWidget* parent, QString resource)
    : QLabel(parent), resource_(std::move(resource)) {}

void TPhasePicture::setVisible(bool visible) {
    if (visible && !loaded_) {
        loaded_ = true;
        const QPixmap picture = resources::Load(resource_);
        setPixmap(picture);
        // An opaque picture of the widget's size covers it: the panel under it
        // is not painted where it lies (a step of the animation then paints
        // the picture, not the panel's black first).
        setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel() && picture.size() == size());
    }
    QLabel::setVisible(visible);
    if (!visible && loaded_) {
        loaded_ = false;
        setPixmap(QPixmap());
    }
}

TMapPicture::TMapPicture(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void TMapPicture::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (rect().contains(p) && OnMouseMove)
        OnMouseMove(p.x(), p.y());
}

void TMapPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void TMapPicture::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(p);
    pressed_ = false;
    if (!click)
        return;
    if (OnMouseMove)
        OnMouseMove(p.x(), p.y());
    if (OnClick)
        OnClick(this);
}

void TMapPicture::paintEvent(QPaintEvent* e) {
    const QPixmap picture = pixmap();
    QPainter p(this);
    if (picture.size() != size() || picture.devicePixelRatio() != 1.0 || !isEnabled() ||
        frameWidth() != 0) {
        p.end();
        QLabel::paintEvent(e);
        p.begin(this);
    } else {
        // A picture that fills the label is copied where it is painted, no more.
        for (const QRect& r : e->region())
            p.drawPixmap(r.topLeft(), picture, r);
    }
    PaintRays(p, e->region());
}

void TMapPicture::PaintRays(QPainter& p, const QRegion& region, QPoint origin) const {
    for (const auto& ray : rays_)
        if (!ray->hidden_ && region.intersects(ray->place_))
            p.drawPixmap(ray->place_.topLeft() - origin, ray->picture_);
}

void TMapPicture::Changed(const QRegion& region, bool now) {
    if (now)
        repaint(region);
    else
        update(region);
    for (QWidget* cover : covers_) {
        if (cover->isHidden())
            continue;
        const QRegion under = region.translated(pos() - cover->pos()).intersected(cover->rect());
        if (under.isEmpty())
            continue;
        if (now)
            cover->repaint(under);
        else
            cover->update(under);
    }
}

bool ShowsPlainText(const QLabel& label, const QString& text) {
    return !text.isEmpty() && label.pixmap().isNull() && !label.wordWrap() && label.margin() == 0 &&
           label.indent() <= 0 && label.frameWidth() == 0 && !label.buddy() &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)));
}

void TCaption::paintEvent(QPaintEvent* e) {
    const QString shown = text();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    // Where the label itself hands its text to the style's drawItemText, which
    // draws it from the contents' top left in the foreground colour.
    if (!ShowsPlainText(*this, shown) || !isEnabled() || layoutDirection() != Qt::LeftToRight ||
        !(align & Qt::AlignLeft) || !(align & Qt::AlignTop) || shown.contains(QLatin1Char('\n')) ||
        shown.contains(QLatin1Char('\t'))) {
        QLabel::paintEvent(e);
        return;
    }
    if (laidOut_.text() != shown) {
        laidOut_.setText(shown);
        laidOut_.setTextFormat(Qt::PlainText);
    }
    // The painter starts with the label's font; the text is laid out again
    // only when that differs from the one it was laid out in.
    QPainter p(this);
    p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
    p.drawStaticText(contentsRect().topLeft(), laidOut_);
}

void TMapReadout::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    QPainter p(this);
    const QPoint origin = map_.mapFromParent(pos());
    map_.PaintRays(p, e->region().translated(origin), origin);
}

TMapRay* TMapPicture::AddRay(const QRect& place, const QPixmap& picture) {
    rays_.push_back(std::unique_ptr<TMapRay>(new TMapRay(*this, place, picture)));
    update(place);
    return rays_.back().get();
}

void TMapRay::move(int x, int y) {
    const QRect from = place_;
    place_.moveTo(x, y);
    if (place_ != from && !hidden_)
        map_.Moved(from, place_);
}

void TMapRay::setVisible(bool visible) {
    if (hidden_ == !visible)
        return;
    hidden_ = !visible;
    map_.Toggled(place_);
}

void TMapPicture::Toggled(const QRect& place) {
    if (holding_)
        held_ += place;
    else
        Changed(place, false);
}

void TMapPicture::Moved(const QRect& from, const QRect& to) {
    // Only the pixels the ray left and those it reached: for a step of one
    // pixel a column or row at each end. Those of the next step lie beside
    // them, so that a step never paints again what the last one sent to the
    // display, which the toolkit would first wait for the display to have read.
    QRegion changed;
    if (from.size() == to.size() && from.intersects(to) && (from.y() == to.y() || from.x() == to.x())) {
        // Moved along one axis: the strip behind the ray and the one before it.
        const QRect both = from.united(to), common = from.intersected(to);
        const bool across = from.y() == to.y();
        const QRect strips[] = {
            across ? QRect(both.left(), both.top(), common.left() - both.left(), both.height())
                   : QRect(both.left(), both.top(), both.width(), common.top() - both.top()),
            across ? QRect(common.right() + 1, both.top(), both.right() - common.right(), both.height())
                   : QRect(both.left(), common.bottom() + 1, both.width(), both.bottom() - common.bottom()),
        };
        changed.setRects(strips, 2);
    } else {
        changed = QRegion(from).xored(QRegion(to));
    }
    if (holding_)
        held_ += changed;
    else
        Changed(changed, false);
}

namespace {

// Whether a shown widget other than `w` and those it lies in is over any of
// `region`, pixels of `w`.
bool Overlapped(const QWidget* w, const QRegion& region) {
    const QWidget* top = w->window();
    QRegion there = region;
    for (const QWidget* in = w; in != top; in = in->parentWidget()) {
        there.translate(in->pos()); // now in the parent's pixels
        const QRect bounds = there.boundingRect();
        const QObjectList& siblings = in->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(in)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(siblings[i]);
            if (!above->isWindow() && above->isVisible() &&
                above->geometry().intersects(bounds) && there.intersects(above->geometry()))
                return true;
        }
    }
    return false;
}

// Copies the pixels of `from` that lie in `r` into `to`: `from`'s top left
// corner stands at `fromAt`, and `to`'s at -toAt (both in the pixels of `r`).
// Both are of 32-bit pixels.
void CopyPixels(uchar* to, qsizetype toLine, QPoint toAt, const QImage& from, QPoint fromAt, const QRect& r) {
    const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to + (y + toAt.y()) * toLine + (r.left() + toAt.x()) * 4,
                    from.constScanLine(y - fromAt.y()) + (r.left() - fromAt.x()) * 4, bytes);
}

bool OpaqueRgb32(const QImage& image) { return image.format() == QImage::Format_RGB32; }

} // namespace

bool TMapPicture::PaintStraight(const QRegion& changed) {
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    const QPixmap picture = pixmap();
    if (!store || !handle || !handle->isExposed() || handle->devicePixelRatio() != 1.0 ||
        store->size() != top->size() || top->testAttribute(Qt::WA_DontShowOnScreen) ||
        nativeParentWidget() != top || !updatesEnabled() || picture.size() != size() ||
        picture.devicePixelRatio() != 1.0 || picture.hasAlphaChannel() || !isEnabled() ||
        frameWidth() != 0)
        return false;
    const QPoint offset = mapTo(top, QPoint());
    const QRegion region = changed.intersected(rect()).intersected(QRect(-offset, top->size()));
    if (region.isEmpty())
        return true;
    if (Overlapped(this, region))
        return false;
    const QRegion there = region.translated(offset);
    store->beginPaint(there);
    QPaintDevice* device = store->paintDevice();
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const QImage map = picture.toImage();
    bool copied = image && image->depth() == 32 && image->devicePixelRatio() == 1.0 &&
                  (image->format() == QImage::Format_RGB32 ||
                   image->format() == QImage::Format_ARGB32_Premultiplied) &&
                  OpaqueRgb32(map);
    // The pictures over the map there, each shown and copied only if opaque.
    std::vector<std::pair<const TMapRay*, QImage>> over;
    for (const auto& ray : rays_) {
        if (ray->hidden_ || !region.intersects(ray->place_))
            continue;
        over.emplace_back(ray.get(), ray->picture_.toImage());
        copied = copied && OpaqueRgb32(over.back().second) && over.back().second.size() == ray->place_.size();
    }
    if (copied) {
        // Opaque pixels of 32 bits are the same bytes in both formats: they
        // are copied as they are, row by row.
        uchar* bits = image->bits();
        const qsizetype line = image->bytesPerLine();
        for (const QRect& r : region) {
            CopyPixels(bits, line, offset, map, {}, r);
            for (const auto& [ray, picture] : over) {
                const QRect covered = r.intersected(ray->place_);
                if (!covered.isEmpty())
                    CopyPixels(bits, line, offset, picture, ray->place_.topLeft(), covered);
            }
        }
    } else {
        QPainter p(device);
        p.translate(offset);
        for (const QRect& r : region)
            p.drawPixmap(r.topLeft(), picture, r);
        PaintRays(p, region);
    }
    store->endPaint();
    store->flush(there, handle);
    return true;
}

void TMapPicture::MoveNow(const std::function<void()>& moves) {
    holding_ = true;
    moves();
    holding_ = false;
    if (held_.isEmpty())
        return;
    // Hidden, nothing shows; what changed is painted when the window shows again.
    if (!isVisible() || !PaintStraight(held_))
        Changed(held_, isVisible());
    held_ = QRegion();
}

} // namespace orbelin
