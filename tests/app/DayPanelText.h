// Reading the day panel's texts back, and the settings lines of a place, for
// the tests that hold the window's times to the reference tables.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace testing_window {

// Seconds after 00:00 of a "HH:mm:ss" text; -1 for any other text.
inline double secondsOf(const QString& text) {
    const QStringList p = text.split(':');
    if (p.size() != 3)
        return -1;
    return p[0].toInt() * 3600.0 + p[1].toInt() * 60.0 + p[2].toInt();
}

// The times of a tooltip's "name times" line: "-" gives none.
inline std::vector<double> timesOfLine(const QString& tip, const QString& name) {
    for (const QString& line : tip.split('\n')) {
        if (!line.startsWith(name + ' '))
            continue;
        const QString list = line.mid(name.size() + 1);
        if (list == "-")
            return {};
        std::vector<double> out;
        for (const QString& part : QString(list).replace(" och ", ", ").split(", "))
            out.push_back(secondsOf(part));
        return out;
    }
    ADD_FAILURE() << "no line " << name.toStdString() << " in " << tip.toStdString();
    return {};
}

// The settings lines of a place (degrees and hundredths in the lists) with
// the given zone entry and line 2 (the zone's hours).
inline QStringList settingsAt(double latitude, double east, int zoneIndex,
                              const QString& line2 = "0") {
    const double north = std::fabs(latitude);
    const int latDegrees = static_cast<int>(north);
    const int lat2 = static_cast<int>(std::lround((north - latDegrees) * 100));
    const int lat1 = latitude >= 0 ? 89 - latDegrees : 90 + latDegrees;
    const int longDegrees = static_cast<int>(std::fabs(east));
    const int long2 = static_cast<int>(std::lround((std::fabs(east) - longDegrees) * 100));
    const int long1 = east >= 0 ? 181 + longDegrees : 180 - longDegrees;
    return {QString::number(lat1), QString::number(long1), line2, QString::number(zoneIndex),
            "0", "0", "0", QString("%1").arg(lat2, 2, 10, QChar('0')),
            QString("%1").arg(long2, 2, 10, QChar('0')), "1", "0", "0"};
}

} // namespace testing_window
