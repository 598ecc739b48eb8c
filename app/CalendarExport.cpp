// The calendar's right-click menu: "Exportera månaden som kalenderfil…"
// writes the shown month's events for the window's place and zone as an
// iCalendar file, through the command-line almanac's own code.
#include "app/orbelin333Unit.h"

#include "almanac/AlmanacRun.h"
#include "app/HandlerNet.h"
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Platform.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>

#include <cmath>

void TForm1::BuildCalendarMenu() {
    CalendarMenu = new QMenu(this);
    CalendarMenu->setObjectName(QStringLiteral("CalendarMenu"));
    ExportMonth1 = CalendarMenu->addAction(tr("Exportera månaden som kalenderfil…"));
    ExportMonth1->setObjectName(QStringLiteral("ExportMonth1"));
    orbelin::Wire(ExportMonth1, &QAction::triggered, this, "ExportMonth1Click",
                  &TForm1::ExportMonth1Click);
    // Qt emits customContextMenuRequested only under this policy; with the default one a right
    // click would not reach the lambda below.
    NKCalendar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NKCalendar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { CalendarMenu->popup(NKCalendar->mapToGlobal(at)); });
    // A function already set in AskExportFile is kept, so the file dialog can be replaced by
    // setting another one before this runs.
    if (!AskExportFile)
        AskExportFile = [this](const QString& suggested) {
            return QFileDialog::getSaveFileName(this, tr("Exportera månaden som kalenderfil"),
                                                suggested, tr("Kalenderfiler (*.ics)"));
        };
}

// Builds the request from what the calendar shows at the moment of the call. OffsetAt gives a
// fraction of a day and Fixed takes whole seconds: 5 h 45 min is about 0.239583, times 86400 and
// rounded 20700. Cutting instead of rounding could lose a second.
almanac::TRequest TForm1::MonthExport() const {
    almanac::TRequest r;
    almanac::TPlace place;
    place.Latitude = NKCalendar->Latitude();
    place.Longitude = -static_cast<double>(NKCalendar->Longitude()); // east positive
    // The zone in force as the almanac names it: the system's by its name in
    // the tz database, a fixed one by its one offset.
    if (zone == systemZone)
        place.Zone = almanac::TAlmanacZone::Iana(systemZone->Id());
    else
        place.Zone =
            almanac::TAlmanacZone::Fixed(static_cast<int>(std::lround(zone->OffsetAt(0) * 86400)));
    if (!place.Zone.IsValid())
        place.Zone = almanac::TAlmanacZone::Fixed(0);
    r.Places.push_back(place);
    almanac::TQuery& q = r.Query;
    q.Format = almanac::TFormat::Ics;
    q.From = QDate(NKCalendar->Year(), NKCalendar->Month(), 1);
    // For February 2024, one month on from the 1st is 1 March and a day back is 29 February, so
    // month lengths and leap years need no cases of their own.
    q.To = q.From.addMonths(1).addDays(-1);
    q.Stamp = QDateTime::currentSecsSinceEpoch();
    q.CalendarName = almanac::CalendarName(almanac::PlaceText(place), q.From, q.To);
    r.Jobs = 1;
    return r;
}

void TForm1::ExportMonth1Click() {
    // Taken before the dialog opens, so the suggested name and the written events belong to the
    // same month.
    const almanac::TRequest request = MonthExport();
    const QString suggested =
        QStringLiteral("orbelin-%1.ics").arg(request.Query.From.toString(QStringLiteral("yyyy-MM")));
    const QString path = AskExportFile(suggested);
    if (path.isEmpty())
        return;
    // QSaveFile replaces the target only on commit, so a failed export leaves an earlier file of
    // that name as it was.
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
    } else {
        try {
            almanac::WriteDocument(request, file);
            if (!file.commit())
                failure = file.errorString();
        } catch (const almanac::TRunError& e) {
            file.cancelWriting();
            failure = e.Message();
        } catch (const std::exception& e) {
            file.cancelWriting();
            failure = QString::fromUtf8(e.what());
        }
    }
    // The two-argument arg fills both places in one pass, so a "%2" within the path stays as it
    // is.
    if (!failure.isEmpty())
        platform::services().messageBox->Show(
            tr("Fel uppstod, går inte att spara kalenderfilen %1: %2").arg(path, failure));
}
