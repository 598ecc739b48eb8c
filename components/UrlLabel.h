// TUrlLabel, a text label that opens its target when clicked, and LaunchFile,
// which starts a program file. Both hand their work to the platform's shell;
// the label tells the user when the shell could not open its target.
#pragma once

#include "components/FocusLabel.h"

#include <QColor>
#include <QCursor>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace components {

// The hand pointer of the link labels, orbelin::assets::kHandCursor with its
// hot spot; the desktop's pointing hand when the resource is missing.
QCursor HandCursor();

class TUrlLabel : public TFocusLabel {
    Q_OBJECT

public:
    using NotifyEvent = std::function<void(QObject* sender)>;

    // Blue, underlined, with the hand pointer and a context menu "Copy" that
    // copies the caption; reached with Tab. The caption is plain text.
    explicit TUrlLabel(QWidget* owner = nullptr);
    ~TUrlLabel() override;
    TUrlLabel(const TUrlLabel&) = delete;
    TUrlLabel& operator=(const TUrlLabel&) = delete;

    // What a click opens; when empty or only blanks, the caption is opened.
    const QString& URL() const { return url_; }
    void SetURL(const QString& url) { url_ = url; }

    // Font colour while the left button is held on the label. Purple by default.
    const QColor& ActiveColor() const { return activeColor_; }
    void SetActiveColor(const QColor& color) { activeColor_ = color; }

    // The label's text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    // The colour the caption is drawn in.
    QColor FontColor() const;
    void SetFontColor(const QColor& color);

    // Fired by a click before the target opens.
    NotifyEvent OnClick;

    // The label's context menu with its one item "Copy", made when first asked for.
    QMenu* ContextMenu();

protected:
    // Left button released over the label after a press on it: fires OnClick,
    // then opens the target; a target the desktop cannot open is told in a
    // message box with its address.
    virtual void Click();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Enter (or Space) opens the target, as a click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString url_;
    QColor activeColor_{128, 0, 128};
    QColor rememberedColor_;
    bool leftHeld_ = false;
    QMenu* contextMenu_ = nullptr;
};

// Starts a program file with arguments in a working directory (empty: the
// current one) and answers whether the shell started it; callers may ignore
// the answer. The arguments reach the program one by one, as given: nothing
// is split or interpreted by a shell. showCmd is the window show mode the
// caller asks for; a program started on this desktop opens its window as it
// always does, so it is not passed on.
bool LaunchFile(const QString& fileName, const QStringList& params, const QString& defaultDir,
                int showCmd);

} // namespace components
