// Small widgets of the main window with the habits its handlers rely on:
// selecting a list entry from code runs no handler, a user's selection runs
// OnClick; the radio group does the same; the map picture reports pointer
// moves and clicks in its own pixel coordinates. Also the window's colours
// and the one way its controls take them.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>

#include <QPixmap>
#include <QRegion>
#include <QStaticText>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QPainter;

class QAbstractButton;

namespace orbelin {

// The window's colours.
namespace colours {
inline constexpr QRgb kWhite = 0xffffffff;  // text on the dark background
inline constexpr QRgb kSilver = 0xffc0c0c0; // the coordinate notation not chosen
inline constexpr QRgb kBlack = 0xff000000;  // the Moon panel, the Sun's times, the boxes
inline constexpr QRgb kYellow = 0xffffff00; // the links of the information line
// The selected entry of a list and the frame of the calendar's selected day:
// a darker blue than the desktop's usual one, so that white text on it and
// the frame on white both stand out (5.1:1).
inline constexpr QRgb kSelection = 0xff2673a6;
// A locked check box (the system's zone decides the time-zone boxes): greyed.
inline constexpr QRgb kLockedText = 0xff969696;
inline constexpr QRgb kLockedBox = 0xffbebebe;
inline constexpr QRgb kLockedTick = 0xff3c3c3c;
} // namespace colours

// Which of a widget's text colours SetColours sets: the one a label and a
// panel draw with, or also those of entries and buttons inside it.
enum class TextRoles { WindowText, All };

// A widget's text in colour; with a background, its Window and Base in that
// colour too, painted.
void SetColours(QWidget* widget, QRgb text, TextRoles roles = TextRoles::All,
                std::optional<QRgb> background = std::nullopt);

// The room a button's or box's style leaves its text: inside the button's
// frame, or beside the check box's or radio button's mark.
QRect TextRoom(const QAbstractButton* button);
// Sets the control's font a little narrower, in steps, while its text runs
// past that room: the window's layout is fixed, and a translation may be
// longer than the text the layout was made for.
void FitTextToRoom(QAbstractButton* button);

// Whether the label shows `text` as one run of plain text, as the style's
// item text draws it: a text that is not empty and not markup, no picture,
// wrapping, margin, indent, frame, mnemonic buddy or selection.
bool ShowsPlainText(const QLabel& label, const QString& text);

using TNotifyEvent = std::function<void(QObject* sender)>;

// A single-selection list of text entries, rows of a fixed height. The
// entries are one list of texts, or made from their row when asked for, and
// shown by a view that asks for the rows it draws: nothing is held per entry
// (the year list has 1400).
class TListBox : public QListView {
    Q_OBJECT
public:
    TListBox(QWidget* parent, const QString& name, const QRect& place, int rowHeight);

    void SetItems(const QStringList& items);
    // count entries, the text of each made from its row.
    void SetItems(int count, std::function<QString(int row)> text);
    // Every entry's tip is its whole text, for entries longer than the list is wide.
    void SetTextTips(bool on);
    // The entries' texts stand that many pixels above the middle of their
    // rows: a face taller than the row otherwise sets what lies under its
    // baseline (an underscore) on the row's last pixel row.
    void SetTextRaise(int pixels);
    int Count() const;
    QString Item(int index) const;
    // The selected entry, -1 when none.
    int ItemIndex() const;
    // Selects an entry from code (-1 clears the selection) and scrolls it into
    // view; OnClick does not run.
    void SetItemIndex(int index);
    // Selects an entry as the user's pick does: OnClick runs.
    void PickItem(int index);

    // A selection change by the user, pointer or keyboard.
    TNotifyEvent OnClick;

private:
    // Makes an entry current and selected; OnClick runs unless fromCode_.
    void MakeCurrent(int index);

    class TEntries;
    TEntries* entries_;
    bool fromCode_ = false;
};

// A group of exclusive choices under a caption.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                const QStringList& items);

    int ItemIndex() const;
    // Checks an item; OnClick does not run.
    void SetItemIndex(int index);

    // The user chose an item.
    TNotifyEvent OnClick;

private:
    QButtonGroup* group_;
};

class TMapPicture;

// The marker or one of its rays over the map: a picture at a place of the
// map, moved, shown and hidden as a widget would be. The map paints it, above
// its own pixels.
class TMapRay {
public:
    QPoint pos() const { return place_.topLeft(); }
    int x() const { return place_.x(); }
    int y() const { return place_.y(); }
    int width() const { return place_.width(); }
    int height() const { return place_.height(); }
    QRect geometry() const { return place_; }
    // Only the pixels the picture left and reached are painted again.
    void move(int x, int y);
    bool isHidden() const { return hidden_; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    friend class TMapPicture;
    TMapRay(TMapPicture& map, const QRect& place, const QPixmap& picture)
        : map_(map), place_(place), picture_(picture) {}
    void setVisible(bool visible);
    TMapPicture& map_;
    QRect place_;
    QPixmap picture_;
    bool hidden_ = false;
};

// A picture that reports the pointer over it, in pixels of the picture. Moves
// outside the picture (while a button is held) are not reported; a click is a
// left press and release inside it, reported after the point of the release
// as a move: a pointer that jumped there and clicked brought no move of its own.
class TMapPicture : public QLabel {
    Q_OBJECT
public:
    explicit TMapPicture(QWidget* parent);

    std::function<void(int x, int y)> OnMouseMove;
    TNotifyEvent OnClick;

    // The marker and its rays, which the map paints over its picture, each
    // above those added before it: a ray's step or the marker's blink is then
    // no widget moved, shown or hidden within the window's picture, only the
    // few pixels it changes painted again, by the map alone, and none of a
    // ray's painted by the step before.
    TMapRay* AddRay(const QRect& place, const QPixmap& picture);
    // Runs the moves and paints what they changed before it returns, sent to
    // the display at once: a step of the rays waits for no further round of
    // the event loop. A move outside it is painted with the next.
    void MoveNow(const std::function<void()>& moves);
    // A widget over the map that paints the rays over itself as well, the
    // coordinate read-out: the rays lie above all that lies on the map.
    void AddRayCover(QWidget* cover) { covers_.push_back(cover); }
    // Paints the rays that lie in `region` (the map's pixels) with a painter
    // whose origin stands at `origin` of the map.
    void PaintRays(QPainter& p, const QRegion& region, QPoint origin = {}) const;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A picture that fills the label is copied where it is painted, no more:
    // a step of the marker's rays paints a few of the map's pixels again.
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TMapRay;
    void Moved(const QRect& from, const QRect& to);
    // A picture shown or hidden at `place`.
    void Toggled(const QRect& place);
    bool pressed_ = false;
    // Paints again what changed, in the map and in the covers over it.
    void Changed(const QRegion& region, bool now);
    // Where nothing but the map lies over what changed, and the window shows
    // its picture pixel for pixel, paints it straight into the window's
    // backing store and sends it to the display: a step of the rays ten
    // times a second is then no paint event and none of the toolkit's
    // repaint bookkeeping, which cost it more than its few pixels. False
    // where it cannot; the toolkit paints them then.
    bool PaintStraight(const QRegion& changed);
    std::vector<std::unique_ptr<TMapRay>> rays_;
    std::vector<QWidget*> covers_;
    bool holding_ = false;
    QRegion held_;
};

// The map's coordinate read-out: a label over the map that paints the
// marker and its rays over itself, where they lie under it.
class TMapReadout : public QLabel {
    Q_OBJECT
public:
    TMapReadout(QWidget* parent, const TMapPicture& map) : QLabel(parent), map_(map) {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const TMapPicture& map_;
};

// A label of one line of plain text that lays its text out again only when
// the text or the font changed, not at every paint, as a label does: the
// phase picture's caption lies over the picture, and every step of the
// animation paints it again. It draws what a label draws; a text or setting
// it does not draw that way (rich text, several lines, a frame, a margin, an
// alignment other than top left ...) it leaves to the label.
class TCaption : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStaticText laidOut_;
};

// A picture that holds its pixels only while it is shown: of the 28 phase
// pictures one at a time is seen. It decodes its resource when shown and lets
// the pixels go when hidden.
class TPhasePicture : public QLabel {
    Q_OBJECT
public:
    TPhasePicture(QWidget* parent, QString resource);
    void setVisible(bool visible) override;
    // Whether it holds its decoded pixels now.
    bool Loaded() const { return loaded_; }

private:
    QString resource_;
    bool loaded_ = false;
};

} // namespace orbelin
