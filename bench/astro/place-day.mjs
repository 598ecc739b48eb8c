// The engine's place-day job computed by astronomy-engine, for comparison:
// for each place and day, the Moon's and the Sun's rise, set and transit
// within the day from 0h UT (SearchRiseSet over one day, SearchHourAngle for
// hour angle 0), the Moon's illuminated fraction and distance at midday.
// The places and days are those of BM_PlaceDays in BenchAstro.cpp.
//
// Usage: node place-day.mjs [passes]   prints {"ns_per_place_day": ...}

import * as Astronomy from 'astronomy-engine';

// latitude north, longitude EAST positive (the engine's is west positive)
const places = [
    [59.3293, 18.0686],   // Stockholm
    [67.85, 20.22],       // Kiruna
    [65.58, 22.15],       // Lulea
    [55.605, 13.0038],    // Malmo
    [40.7128, -74.006],   // New York
    [-33.8688, 151.2093], // Sydney
];
const firstDay = Date.UTC(2025, 0, 1);
const dayCount = 60;
const dayStep = 6; // days

function placeDay(observer, day0) {
    const start = Astronomy.MakeTime(new Date(day0));
    const midday = start.AddDays(0.5);
    let sum = 0;
    for (const body of [Astronomy.Body.Moon, Astronomy.Body.Sun]) {
        const rise = Astronomy.SearchRiseSet(body, observer, +1, start, 1);
        const set = Astronomy.SearchRiseSet(body, observer, -1, start, 1);
        const transit = Astronomy.SearchHourAngle(body, observer, 0, start, +1);
        sum += (rise ? rise.ut : 0) + (set ? set.ut : 0) + transit.time.ut;
    }
    sum += Astronomy.Illumination(Astronomy.Body.Moon, midday).phase_fraction;
    sum += Astronomy.GeoMoon(midday).Length() * Astronomy.KM_PER_AU;
    return sum;
}

function pass() {
    let sum = 0;
    for (const [lat, lon] of places) {
        const observer = new Astronomy.Observer(lat, lon, 0);
        for (let i = 0; i < dayCount; ++i)
            sum += placeDay(observer, firstDay + i * dayStep * 86400000);
    }
    return sum;
}

const passes = Number(process.argv[2] ?? 3);
let check = pass(); // warm up the JIT
const begin = process.hrtime.bigint();
for (let p = 0; p < passes; ++p)
    check += pass();
const ns = Number(process.hrtime.bigint() - begin);
const placeDays = passes * places.length * dayCount;
console.log(JSON.stringify({ ns_per_place_day: ns / placeDays, place_days: placeDays, check }));
