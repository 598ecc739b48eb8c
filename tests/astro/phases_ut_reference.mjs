// The Moon's principal phases in Universal Time from astronomy-engine, for the
// engine's phase tests.
//
//   node tests/astro/phases_ut_reference.mjs > data/reference/astronomy-engine/moon-phases-ut-1900-2100.csv
//
// Uses the astronomy-engine that bench/astro pins (npm ci there first). Each
// phase is the instant the Moon's apparent geocentric ecliptic longitude less
// the Sun's is 0, 90, 180 or 270 degrees: the Sun with aberration (its
// apparent place; astronomy-engine's own MoonPhase leaves it out, which moves
// every phase by some 40 s), the Moon at its place light-time earlier.
// astronomy-engine's quarters (SearchMoonQuarter) bracket the search; its
// Delta T is the Espenak-Meeus model, so the instants are UT by that model.
// Columns: phase (0 new moon .. 3 last quarter), lunation (Meeus' k without
// its fraction), ut (Julian Day in UT, seven decimals).
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const Astronomy = require(path.join(here, '../../bench/astro/node_modules/astronomy-engine'));

const J2000 = 2451545.0;
const SYNODIC = 29.530588861;
const EPOCH = 2451550.09766;
const LIGHT_DAYS_PER_AU = 1 / Astronomy.C_AUDAY;

function wrap180(a) {
    a %= 360;
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

function elongation(time) {
    const moonNow = Astronomy.GeoMoon(time);
    const lightDays = moonNow.Length() * LIGHT_DAYS_PER_AU;
    const moon = Astronomy.GeoMoon(time.AddDays(-lightDays));
    moon.t = time;
    const sun = Astronomy.GeoVector(Astronomy.Body.Sun, time, true);
    return Astronomy.Ecliptic(moon).elon - Astronomy.Ecliptic(sun).elon;
}

const start = Astronomy.MakeTime(new Date(Date.UTC(1900, 0, 1)));
const end = Astronomy.MakeTime(new Date(Date.UTC(2100, 0, 1)));
const rows = [];
let q = Astronomy.SearchMoonQuarter(start.AddDays(-2));
while (q.time.ut < end.ut + 2) {
    const target = 90 * q.quarter;
    const f = (t) => wrap180(elongation(t) - target);
    const t = Astronomy.Search(f, q.time.AddDays(-0.01), q.time.AddDays(0.01),
                               { dt_tolerance_seconds: 0.01 });
    if (!t) throw new Error(`no phase near ${q.time}`);
    if (t.ut >= start.ut && t.ut < end.ut) {
        const lunation = Math.round((t.tt + J2000 - EPOCH) / SYNODIC - q.quarter / 4);
        rows.push([q.quarter, lunation, t.ut + J2000]);
    }
    q = Astronomy.NextMoonQuarter(q);
}
console.log('phase,lunation,ut');
for (const [phase, lunation, ut] of rows) console.log(`${phase},${lunation},${ut.toFixed(7)}`);
