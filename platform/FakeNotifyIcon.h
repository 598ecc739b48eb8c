// A recording notification area for tests: every Add, Modify and Delete with
// the picture and tip it carried and what it answered, the icons that are up
// now, the menus opened; mouse messages are sent in by the test.
#pragma once

#include "platform/NotifyIcon.h"

#include <QMenu>

#include <map>
#include <vector>

namespace platform {

class FakeNotifyIconService final : public NotifyIconService,
                                    public std::enable_shared_from_this<FakeNotifyIconService> {
public:
    enum class Op { Add, Modify, Delete };
    struct Call {
        int icon;       // number of the icon, counted from 0 in order of creation
        Op op;
        qint64 picture; // QIcon::cacheKey() of the picture passed (0 for Delete)
        QString tip;
        bool result;
    };
    struct Shown {
        qint64 picture;
        QString tip;
    };
    struct PopupCall {
        QMenu* menu;
        QPoint at;
    };

    bool Available() const override { return available; }

    std::unique_ptr<NotifyIcon> CreateIcon(Callback callback) override {
        const int number = created++;
        receivers[number] = std::move(callback);
        return std::make_unique<Icon>(shared_from_this(), number);
    }

    std::optional<QPoint> CursorPos() const override {
        return cursorReadable ? std::optional<QPoint>(cursor) : std::nullopt;
    }
    Qt::KeyboardModifiers KeyState() const override { return keys; }
    void Popup(QMenu& menu, QPoint at) override { popups.push_back({&menu, at}); }

    // Delivers a mouse message to an icon that still exists.
    void Send(int icon, NotifyMessage message) {
        const auto found = receivers.find(icon);
        if (found == receivers.end() || !found->second)
            return;
        // A copy: the receiver may destroy its icon, and with it the entry, while it runs.
        const Callback receiver = found->second;
        receiver(message);
    }

    // The area goes (a panel that quits or restarts): the icons up vanish with it.
    void Vanish() {
        available = false;
        shown.clear();
    }

    // The most recently created icon, the one a component built last owns.
    int Last() const { return created - 1; }
    bool Exists(int icon) const { return receivers.count(icon) != 0; }

    std::vector<Call> CallsOf(int icon) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.icon == icon)
                out.push_back(c);
        return out;
    }

    bool available = true;
    QPoint cursor{640, 470};
    bool cursorReadable = true;
    Qt::KeyboardModifiers keys;

    int created = 0;
    std::vector<Call> calls;
    std::map<int, Shown> shown; // icons up in the notification area now
    std::vector<PopupCall> popups;

private:
    class Icon final : public NotifyIcon {
    public:
        Icon(std::shared_ptr<FakeNotifyIconService> area, int number)
            : area_(std::move(area)), number_(number) {}
        ~Icon() override {
            area_->shown.erase(number_);
            area_->receivers.erase(number_);
        }
        bool Add(const QIcon& icon, const QString& tip) override {
            const bool ok = area_->available && area_->shown.count(number_) == 0;
            if (ok)
                area_->shown[number_] = {icon.cacheKey(), tip};
            return Record(Op::Add, icon.cacheKey(), tip, ok);
        }
        bool Modify(const QIcon& icon, const QString& tip) override {
            const auto up = area_->shown.find(number_);
            const bool ok = up != area_->shown.end();
            if (ok)
                up->second = {icon.cacheKey(), tip};
            return Record(Op::Modify, icon.cacheKey(), tip, ok);
        }
        bool Delete() override { return Record(Op::Delete, 0, {}, area_->shown.erase(number_) != 0); }

    private:
        bool Record(Op op, qint64 picture, const QString& tip, bool ok) {
            area_->calls.push_back({number_, op, picture, tip, ok});
            return ok;
        }
        std::shared_ptr<FakeNotifyIconService> area_;
        int number_;
    };

    std::map<int, Callback> receivers;
};

} // namespace platform
