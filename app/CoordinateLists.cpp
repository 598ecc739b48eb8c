// The coordinate lists beside the map: whole degrees with the hemisphere,
// hundredths or minutes of a degree, and the two notations of the place.
#include "app/orbelin333Unit.h"

#include "app/Places.h"
#include "app/Settings.h"
#include "app/Widgets.h"

#include <QLabel>

void TForm1::ApplyListPosition() {
    mapPointed = false;
    latDegrees = orbelin::LatitudeDegreesOf(ListLat1->ItemIndex());
    longDegrees = orbelin::LongitudeDegreesOf(ListLong1->ItemIndex());
    mapClick();
}

void TForm1::ListLat1Click() { ApplyListPosition(); }
void TForm1::ListLong1Click() { ApplyListPosition(); }
void TForm1::ListLat2Click() { ApplyListPosition(); }
void TForm1::ListLong2Click() { ApplyListPosition(); }

void TForm1::ListlatdegClick() {
    ListLat2->SetItemIndex(orbelin::HundredthsOfMinutes(Listlatdeg()->ItemIndex()));
    ListLat2Click();
}

void TForm1::ListlongdegClick() {
    ListLong2->SetItemIndex(orbelin::HundredthsOfMinutes(Listlongdeg()->ItemIndex()));
    ListLong2Click();
}

void TForm1::ShowCoordinateTexts() {
    const QString lat = ListLat1->Item(ListLat1->ItemIndex());
    const QString lon = ListLong1->Item(ListLong1->ItemIndex());
    orbelin::SetLabelText(latlongdec, lat + QStringLiteral(".") + ListLat2->Item(ListLat2->ItemIndex()) +
                                          QStringLiteral("  ") + lon + QStringLiteral(".") +
                                          ListLong2->Item(ListLong2->ItemIndex()));
    const int latMinutes = orbelin::MinutesOfHundredths(ListLat2->ItemIndex());
    const int longMinutes = orbelin::MinutesOfHundredths(ListLong2->ItemIndex());
    ShowMinutes();
    orbelin::SetLabelText(latlongdeg, lat + QStringLiteral("°") + QString::number(latMinutes) +
                                          QStringLiteral("  ") + lon + QStringLiteral("°") +
                                          QString::number(longMinutes));
}

void TForm1::ShowMinutes() {
    if (!listlatdeg_)
        return;
    listlatdeg_->SetItemIndex(orbelin::MinutesOfHundredths(ListLat2->ItemIndex()));
    listlongdeg_->SetItemIndex(orbelin::MinutesOfHundredths(ListLong2->ItemIndex()));
}

void TForm1::RadioGroup1Click() {
    const int item = RadioGroup1->ItemIndex();
    const bool minutes = item == 1;
    // The minute lists are built for their first showing.
    if (minutes || listlatdeg_) {
        Listlatdeg()->setVisible(minutes);
        Listlongdeg()->setVisible(minutes);
    }
    // The hundredths the minute lists cover are not reached by Tab meanwhile.
    for (QWidget* covered : {static_cast<QWidget*>(ListLat2), static_cast<QWidget*>(ListLong2)})
        covered->setFocusPolicy(minutes ? Qt::NoFocus : Qt::StrongFocus);
    // The labels of the notation chosen are white, the other's silver.
    const auto show = [](QLabel* label, bool chosen) {
        using namespace orbelin::colours;
        orbelin::SetColours(label, chosen ? kWhite : kSilver, orbelin::TextRoles::WindowText);
    };
    show(latlongdec, !minutes);
    show(Labeldec, !minutes);
    show(latlongdeg, minutes);
    show(Labeldeg, minutes);
    Memospara.SetLine(orbelin::settings::kCoordFormat, QString::number(item));
}
