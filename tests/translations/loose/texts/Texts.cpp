// A text translated through a tr() of its own outside any class: lupdate
// files it under the namespace, the program asks under "texts".
#include <QCoreApplication>

namespace texts {
QString tr(const char* text) { return QCoreApplication::translate("texts", text); }
QString first() { return tr("Spara ändringar"); }
} // namespace texts
