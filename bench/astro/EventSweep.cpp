// The engine's side of the event sweep (event_sweep.py): reads local days, one
// per line as "latitude longitude zone year month day" (north and EAST
// positive, zone in hours east), and prints for each the seconds after local
// 00:00 of every moonrise, moonset, Moon transit, sunrise, sunset and Sun
// transit of that day: six comma-separated lists separated by '|'.

#include "astro/EventSearch.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Days from 1899-12-30 to a proleptic Gregorian date.
long long DayNumber(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569; // 1970-01-01 is day 25569
}

} // namespace

int main() {
    using namespace TimeFunc;
    TEventSearch moon(TBody::Moon), sun(TBody::Sun);
    double lat = 0, lon = 0, zone = 0;
    int y = 0, m = 0, d = 0;
    while (std::cin >> lat >> lon >> zone >> y >> m >> d) {
        const double start = static_cast<double>(DayNumber(y, m, d)) - zone / 24.0;
        std::string line;
        int lists = 0;
        for (TEventSearch* search : {&moon, &sun}) {
            const std::vector<TBodyEvent> events = search->Events(start, start + 1, lat, -lon);
            for (const TEventKind kind : {TEventKind::Rise, TEventKind::Set, TEventKind::Transit}) {
                if (lists++ > 0) line += '|';
                bool first = true;
                for (const TBodyEvent& e : events) {
                    if (e.Kind != kind) continue;
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%s%.2f", first ? "" : ",",
                                  (e.Instant - start) * 86400.0);
                    line += buf;
                    first = false;
                }
            }
        }
        std::cout << line << '\n';
    }
    return 0;
}
