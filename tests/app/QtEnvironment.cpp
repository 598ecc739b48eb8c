// One QApplication for the whole test program, offscreen unless told otherwise.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt reads the platform variable while constructing the application, so it has to be set
        // by now.
        app_ = new QApplication(argc_, argv_);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Orbelin 3.3"));
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    // QApplication keeps referring to argc and argv, so they are members that outlive it.
    int argc_ = 1;
    char name_[16] = "window_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

// GoogleTest takes ownership of the registered object and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
