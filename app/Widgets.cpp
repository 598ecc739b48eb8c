#include "app/Widgets.h"

#include "app/Resources.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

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

private:
    int rowHeight_;
};

} // namespace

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

TListBox::TListBox(QWidget* parent, const QString& name, const QRect& place, int rowHeight)
    : QListWidget(parent), rowHeight_(rowHeight) {
    setItemDelegate(new TRowHeightDelegate(this, rowHeight_));
    setObjectName(name);
    setGeometry(place);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!fromCode_ && OnClick)
            OnClick(this);
    });
}

void TListBox::SetItems(const QStringList& items) {
    const bool was = fromCode_;
    fromCode_ = true;
    clear();
    addItems(items); // one insertion for all of them
    setCurrentRow(-1);
    fromCode_ = was;
}

QString TListBox::Item(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void TListBox::SetItemIndex(int index) {
    const bool was = fromCode_;
    fromCode_ = true;
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(index);
        scrollToItem(item(index), QAbstractItemView::EnsureVisible);
    }
    fromCode_ = was;
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QRect& place,
                         const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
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
        setPixmap(resources::Load(resource_));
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
    const bool click = pressed_ && e->button() == Qt::LeftButton &&
                       rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && OnClick)
        OnClick(this);
}

} // namespace orbelin
