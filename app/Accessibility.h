// How the window reads to a screen reader and works from the keyboard: the
// names and roles of controls whose own would say too little, the pictures
// that only decorate, and the frame that shows which control has the focus.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace orbelin {

// Read by assistive technology as role, with the name made when asked (a
// label whose text changes reads "Månens uppgång 14:11:33" as it stands now).
// The description stays the tooltip.
void SpeakAs(QWidget* widget, QAccessible::Role role, std::function<QString()> name);

// Skipped by assistive technology: a picture that only decorates, or a
// heading whose words another control's name already says.
void Silent(QWidget* widget);

// A two-tone frame around the control that has the keyboard focus, drawn
// above the window: a yellow band inside a black line, so that it stands out
// on the dark background and on the light parts alike. It takes no pointer
// events and follows the control when it moves or changes size.
class TFocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit TFocusFrame(QWidget* window);
    // The control it surrounds now, null when hidden.
    QWidget* Target() const { return target_; }

    static constexpr QRgb kBand = 0xffffff00;
    static constexpr QRgb kLine = 0xff000000;
    static constexpr int kBandWidth = 2;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Follow(QWidget* focused);
    void Place();
    QWidget* target_ = nullptr;
};

} // namespace orbelin
