<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sv_SE">
<context>
    <name>ClockTime</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A clock time of the hour the clocks repeat when they go back, and the offset from UTC it stands in: &quot;02:31:56 (+2)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--language tar sv eller en, inte &quot;%1&quot;</source>
        <translation>--language takes sv or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>okänd flagga &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>oväntat argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Användning: Orbelin3 [FLAGGA]...
Månens och solens almanacka: månens fas och månens och solens upp- och
nedgång för en dag och en plats.

      --config-dir-from-xdg  håll inställningarna (obpref.ini) i
                             $XDG_CONFIG_HOME/orbelin/ (normalt
                             ~/.config/orbelin/) i stället för i den
                             aktuella katalogen
      --language SPRÅK       visa texterna på svenska (sv) eller engelska
                             (en) i stället för skrivbordets språk
      --help                 visa den här hjälpen och avsluta
      --version              visa versionen och avsluta

Slutstatus: 0 som vanligt, 1 utan skärm att visa fönstret på,
2 vid fel på kommandoraden.
</source>
        <translation>Usage: Orbelin3 [OPTION]...
An almanac of the Moon and the Sun: the Moon&apos;s phase and the rise and set of
the Moon and the Sun for a day and a place.

      --config-dir-from-xdg  keep the settings (obpref.ini) in
                             $XDG_CONFIG_HOME/orbelin/ (usually
                             ~/.config/orbelin/) instead of the current
                             directory
      --language LANGUAGE    show the texts in Swedish (sv) or English (en)
                             instead of the desktop&apos;s language
      --help                 display this help and exit
      --version              output version information and exit

Exit status: 0 normally, 1 without a display to show the window on,
2 on a command-line error.
</translation>
    </message>
    <message>
        <source>Försök med &quot;Orbelin3 --help&quot; för mer information.
</source>
        <translation>Try &quot;Orbelin3 --help&quot; for more information.
</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NKAccessible</name>
    <message>
        <source>söndag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>måndag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>tisdag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>onsdag</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>torsdag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>fredag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>lördag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>mars</source>
        <translation>March</translation>
    </message>
    <message>
        <source>april</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>augusti</source>
        <translation>August</translation>
    </message>
    <message>
        <source>september</source>
        <translation>September</translation>
    </message>
    <message>
        <source>oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>november</source>
        <translation>November</translation>
    </message>
    <message>
        <source>december</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Kalender, %1 %2</source>
        <translation>Calendar, %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A day cell: day, month name and year.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>i dag</source>
        <translation>today</translation>
    </message>
    <message>
        <source>markerad</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>helgdag: %1</source>
        <translation>holiday: %1</translation>
    </message>
</context>
<context>
    <name>PhaseTimes</name>
    <message>
        <source>jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Nymåne</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Första kvarteret</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>Fullmåne</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Sista kvarteret</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>%1% · %2</source>
        <extracomment>The tip&apos;s second line: the illuminated percentage, then the next new or full moon (&quot;full moon 24 Dec 02:29&quot;).</extracomment>
        <translation>%1% · %2</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>°N</source>
        <translation>°N</translation>
    </message>
    <message>
        <source>°S</source>
        <translation>°S</translation>
    </message>
    <message>
        <source>°V</source>
        <translation>°W</translation>
    </message>
    <message>
        <source>°Ö</source>
        <translation>°E</translation>
    </message>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Pacific Ocean nations </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Pacific Ocean nations </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawaii </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukon </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, Pacific USA, British Columbia </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Mountain USA, Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Central USA, Saskat., Manitoba, Central America </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Eastern USA, Ontario, Quebec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, New Brunswick, Nova Scotia </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Greenland </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Cape Verde </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Atlantic Ocean </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Britain, Ireland, Portugal, Western Africa </translation>
    </message>
    <message>
        <source>+1  Sverige, Norge, Danmark, CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  Sweden, Norway, Denmark, CET, Western Europe, Algeria, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Finland, Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Finland, Eastern Europe, Balkans, Libya, Egypt, South Africa </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Russia) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Yekaterinburg (Russia) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Russia), Bangladesh </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnoyarsk (Russia), Western Indonesia </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Russia) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamchatka (Russia), Fiji, New Zealand </translation>
    </message>
    <message>
        <source>Systemets tidszon (%1)</source>
        <translation>System time zone (%1)</translation>
    </message>
    <message>
        <source>Systemets tidszon (okänd, UTC)</source>
        <translation>System time zone (unknown, UTC)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hjälp:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>Hur man får korrekt data om månen och solen:</source>
        <translation>How to get correct data on the Moon and the Sun:</translation>
    </message>
    <message>
        <source>1. Välj tidzon, tips - se siffrorna under kartan.</source>
        <translation>1. Choose a time zone, tip - see the figures under the map.</translation>
    </message>
    <message>
        <source>Exempel: New York:-4, Sverige:+1 Moskva:+3, Japan:+9</source>
        <translation>Example: New York:-4, Sweden:+1 Moscow:+3, Japan:+9</translation>
    </message>
    <message>
        <source>Sist i listan: &quot;Systemets tidszon&quot;, datorns zon med sommartid</source>
        <translation>Last in the list: &quot;System time zone&quot;, the computer&apos;s zone with summer time</translation>
    </message>
    <message>
        <source>2. Välj +0.5 h (+30 min) om du befinner dig i:</source>
        <translation>2. Choose +0.5 h (+30 min) if you are in:</translation>
    </message>
    <message>
        <source>Centr. Australien, Indien, Burma, Afghanistan eller Venezuela</source>
        <translation>Centr. Australia, India, Burma, Afghanistan or Venezuela</translation>
    </message>
    <message>
        <source>3. Välj sommartid (t.ex. i Sverige ung. april-september)</source>
        <translation>3. Choose summer time (e.g. in Sweden about April-September)</translation>
    </message>
    <message>
        <source>4. Klicka på kartan där du befinner dig</source>
        <translation>4. Click on the map where you are</translation>
    </message>
    <message>
        <source>5. Titta i en kartbok eller sök på Internet för att finjustera</source>
        <translation>5. Look in an atlas or search the Internet to fine-tune</translation>
    </message>
    <message>
        <source>latitud och longitud till vänster om kartan</source>
        <translation>the latitude and longitude left of the map</translation>
    </message>
    <message>
        <source>6. Klicka på &quot;Spara ändringar&quot;</source>
        <translation>6. Click &quot;Save changes&quot;</translation>
    </message>
    <message>
        <source>Knappen &quot;Veckostart mån/sön&quot;:</source>
        <translation>The button &quot;Week start Mon/Sun&quot;:</translation>
    </message>
    <message>
        <source>En vecka startar på en söndag eller måndag i olika länder</source>
        <translation>A week starts on a Sunday or a Monday in different countries</translation>
    </message>
    <message>
        <source>Välj &quot;Visa bra fiskedagar&quot;:</source>
        <translation>Choose &quot;Show good fishing days&quot;:</translation>
    </message>
    <message>
        <source>En fiskekalender visas (bra fiskedagar är grönmarkerade)</source>
        <translation>A fishing calendar is shown (good fishing days are marked green)</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Minimera</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Hjälp visa/göm</source>
        <translation>Help show/hide</translation>
    </message>
    <message>
        <source>Hemsida: </source>
        <translation>Home page: </translation>
    </message>
    <message>
        <source>   E-post: </source>
        <translation>   Mail: </translation>
    </message>
    <message>
        <source>Bilder: </source>
        <translation>Credit: </translation>
    </message>
    <message>
        <source>Dagen kunde inte beräknas, välj en dag manuellt</source>
        <translation>Day error, please choose day manually</translation>
    </message>
    <message>
        <source> och </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Månens uppgång</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>Månens nedgång</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>Månen står som högst</source>
        <translation>Moon at its highest</translation>
    </message>
    <message>
        <source>Solens uppgång</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Solens nedgång</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Solen står som högst</source>
        <translation>Sun at its highest</translation>
    </message>
    <message>
        <source>Borgerlig gryning</source>
        <translation>Civil dawn</translation>
    </message>
    <message>
        <source>Nautisk gryning</source>
        <translation>Nautical dawn</translation>
    </message>
    <message>
        <source>Astronomisk gryning</source>
        <translation>Astronomical dawn</translation>
    </message>
    <message>
        <source>Borgerlig skymning</source>
        <translation>Civil dusk</translation>
    </message>
    <message>
        <source>Nautisk skymning</source>
        <translation>Nautical dusk</translation>
    </message>
    <message>
        <source>Astronomisk skymning</source>
        <translation>Astronomical dusk</translation>
    </message>
    <message>
        <source>Nymåne:</source>
        <translation>New moon:</translation>
    </message>
    <message>
        <source>Växande</source>
        <translation>First</translation>
    </message>
    <message>
        <source>halvmåne:</source>
        <translation>quarter:</translation>
    </message>
    <message>
        <source>Fullmåne:</source>
        <translation>Full moon:</translation>
    </message>
    <message>
        <source>Avtagande</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Orbelin:</source>
        <translation>Orbelin:</translation>
    </message>
    <message>
        <source>Avstånd:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Månens uppgång:</source>
        <translation>Moonrise:</translation>
    </message>
    <message>
        <source>Står som högst:</source>
        <translation>Highest point:</translation>
    </message>
    <message>
        <source>Månens nedgång:</source>
        <translation>Moonset:</translation>
    </message>
    <message>
        <source>Solens uppgång:</source>
        <translation>Sunrise:</translation>
    </message>
    <message>
        <source>Solens nedgång:</source>
        <translation>Sunset:</translation>
    </message>
    <message>
        <source>År:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Månad:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>Dag:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Tidzon:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Decimalgrader</source>
        <translation>Decimal degrees</translation>
    </message>
    <message>
        <source>Grader, minuter</source>
        <translation>Degrees, minutes</translation>
    </message>
    <message>
        <source>+/- 1 dag</source>
        <translation>+/- 1 day</translation>
    </message>
    <message>
        <source>Visa månfas</source>
        <translation>Show moonphase</translation>
    </message>
    <message>
        <source>Visa bra fiskedagar</source>
        <translation>Show good fishing days</translation>
    </message>
    <message>
        <source>Starta program minimerat</source>
        <translation>Start program minimised</translation>
    </message>
    <message>
        <source>Spara ändringar</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Veckostart mån/sön</source>
        <translation>Week start Mon/Sun</translation>
    </message>
    <message>
        <source>Sommartid</source>
        <translation>Summer time</translation>
    </message>
    <message>
        <source>Visa Lat. / Long.</source>
        <translation>Show Lat. / Long.</translation>
    </message>
    <message>
        <source>Inga sparade inställningar hittades. Orbelin börjar på 30° N 18° Ö; välj plats och tryck Spara ändringar.</source>
        <translation>No saved settings were found. Orbelin starts at 30° N 18° E; choose a place and press Save changes.</translation>
    </message>
    <message>
        <source>Ett fel uppstod när inställningarna lästes</source>
        <translation>An error occurred while loading preferences</translation>
    </message>
    <message>
        <source>Fel uppstod, går inte att spara inställningar</source>
        <translation>An error occurred, the settings cannot be saved</translation>
    </message>
    <message>
        <source>Ändringar sparade</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Öppna</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>nymåne</source>
        <translation>new moon</translation>
    </message>
    <message>
        <source>fullmåne</source>
        <translation>full moon</translation>
    </message>
    <message>
        <source>växande</source>
        <translation>waxing</translation>
    </message>
    <message>
        <source>avtagande</source>
        <translation>waning</translation>
    </message>
    <message>
        <source>plats %1° %2 %3° %4</source>
        <translation>place %1° %2 %3° %4</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Ö</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Månen %1 % belyst, %2</source>
        <translation>The Moon %1% lit, %2</translation>
    </message>
    <message>
        <source>Nymåne: %1</source>
        <translation>New moon: %1</translation>
    </message>
    <message>
        <source>Växande halvmåne: %1</source>
        <translation>First quarter: %1</translation>
    </message>
    <message>
        <source>Fullmåne: %1</source>
        <translation>Full moon: %1</translation>
    </message>
    <message>
        <source>Avtagande halvmåne: %1</source>
        <translation>Last quarter: %1</translation>
    </message>
    <message>
        <source>Månen belyst %1</source>
        <translation>The Moon lit %1</translation>
    </message>
    <message>
        <source>Avstånd till månen %1</source>
        <translation>Distance to the Moon %1</translation>
    </message>
    <message>
        <source>Månens uppgång %1</source>
        <translation>Moonrise %1</translation>
    </message>
    <message>
        <source>Månen står som högst %1</source>
        <translation>The Moon at its highest %1</translation>
    </message>
    <message>
        <source>Månens nedgång %1</source>
        <translation>Moonset %1</translation>
    </message>
    <message>
        <source>Solens uppgång %1</source>
        <translation>Sunrise %1</translation>
    </message>
    <message>
        <source>Solen står som högst %1</source>
        <translation>The Sun at its highest %1</translation>
    </message>
    <message>
        <source>Solens nedgång %1</source>
        <translation>Sunset %1</translation>
    </message>
    <message>
        <source>Tidszon</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>År</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Månad</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Latitud, grader</source>
        <translation>Latitude, degrees</translation>
    </message>
    <message>
        <source>Latitud, hundradelar</source>
        <translation>Latitude, hundredths</translation>
    </message>
    <message>
        <source>Latitud, minuter</source>
        <translation>Latitude, minutes</translation>
    </message>
    <message>
        <source>Longitud, grader</source>
        <translation>Longitude, degrees</translation>
    </message>
    <message>
        <source>Longitud, hundradelar</source>
        <translation>Longitude, hundredths</translation>
    </message>
    <message>
        <source>Longitud, minuter</source>
        <translation>Longitude, minutes</translation>
    </message>
    <message>
        <source>växande halvmåne</source>
        <translation>first quarter</translation>
    </message>
    <message>
        <source>avtagande halvmåne</source>
        <translation>last quarter</translation>
    </message>
    <message>
        <source>bra fiskedag</source>
        <translation>good fishing day</translation>
    </message>
    <message>
        <source>Världskarta, %1</source>
        <translation>World map, %1</translation>
    </message>
    <message>
        <source>Hjälp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hemsida: %1</source>
        <translation>Home page: %1</translation>
    </message>
    <message>
        <source>E-post: %1</source>
        <translation>Mail: %1</translation>
    </message>
    <message>
        <source>Månbilderna: %1</source>
        <translation>Moon pictures: %1</translation>
    </message>
    <message>
        <source>Exportera månaden som kalenderfil…</source>
        <translation>Export the month as a calendar file…</translation>
    </message>
    <message>
        <source>Exportera månaden som kalenderfil</source>
        <translation>Export the month as a calendar file</translation>
    </message>
    <message>
        <source>Kalenderfiler (*.ics)</source>
        <translation>Calendar files (*.ics)</translation>
    </message>
    <message>
        <source>Fel uppstod, går inte att spara kalenderfilen %1: %2</source>
        <translation>An error occurred, cannot save the calendar file %1: %2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Kopiera</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kunde inte öppna adressen
%1</source>
        <translation>Could not open the address
%1</translation>
    </message>
</context>
<context>
    <name>almanac</name>
    <message>
        <source>Månen upp</source>
        <translation>Moon rise</translation>
    </message>
    <message>
        <source>högst</source>
        <translation>highest</translation>
    </message>
    <message>
        <source>ned</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Solen upp</source>
        <translation>Sun rise</translation>
    </message>
    <message>
        <source>Gryning astr.</source>
        <translation>Dawn astr.</translation>
    </message>
    <message>
        <source>naut.</source>
        <translation>naut.</translation>
    </message>
    <message>
        <source>borg.</source>
        <translation>civil</translation>
    </message>
    <message>
        <source>Skymning borg.</source>
        <translation>Dusk civil</translation>
    </message>
    <message>
        <source>astr.</source>
        <translation>astr.</translation>
    </message>
    <message>
        <source>Belyst</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>Avstånd</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Fas</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Solen</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Gryning och skymning</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Månen</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Ö</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Månens uppgång</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>Månen står som högst</source>
        <translation>Moon at its highest</translation>
    </message>
    <message>
        <source>Månens nedgång</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>Solens uppgång</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Solen står som högst</source>
        <translation>Sun at its highest</translation>
    </message>
    <message>
        <source>Solens nedgång</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Borgerlig gryning</source>
        <translation>Civil dawn</translation>
    </message>
    <message>
        <source>Borgerlig skymning</source>
        <translation>Civil dusk</translation>
    </message>
    <message>
        <source>Nautisk gryning</source>
        <translation>Nautical dawn</translation>
    </message>
    <message>
        <source>Nautisk skymning</source>
        <translation>Nautical dusk</translation>
    </message>
    <message>
        <source>Astronomisk gryning</source>
        <translation>Astronomical dawn</translation>
    </message>
    <message>
        <source>Astronomisk skymning</source>
        <translation>Astronomical dusk</translation>
    </message>
    <message>
        <source>Nymåne</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Första kvarteret</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>Fullmåne</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Sista kvarteret</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>%1: latituden %2 är ingen latitud (till exempel %3)</source>
        <translation>%1: the latitude %2 is no latitude (for example %3)</translation>
    </message>
    <message>
        <source>%1: longituden %2 är ingen longitud (till exempel %3)</source>
        <translation>%1: the longitude %2 is no longitude (for example %3)</translation>
    </message>
    <message>
        <source>%1: tidszonen %2 är okänd (till exempel %3)</source>
        <translation>%1: the time zone %2 is unknown (for example %3)</translation>
    </message>
    <message>
        <source>%1 %2 går inte att läsa: %3</source>
        <translation>%1 %2 cannot be read: %3</translation>
    </message>
    <message>
        <source>Inställningsfilen</source>
        <translation>The settings file</translation>
    </message>
    <message>
        <source>%1 väljer systemets tidszon, men den är okänd här</source>
        <translation>%1 chooses the system&apos;s time zone, but it is unknown here</translation>
    </message>
    <message>
        <source>--events: %1 är ingen händelsegrupp (moon, sun, twilight, phases, illumination, kommaseparerade)</source>
        <translation>--events: %1 is no group of events (moon, sun, twilight, phases, illumination, separated by commas)</translation>
    </message>
    <message>
        <source>Platsfilen</source>
        <translation>The places file</translation>
    </message>
    <message>
        <source>%1, rad %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>%1: citattecknen sluter inte</source>
        <translation>%1: the quotes do not close</translation>
    </message>
    <message>
        <source>%1: %2 fält, väntade 4 (namn,latitud,longitud,tidszon)</source>
        <translation>%1: %2 fields, expected 4 (name,latitude,longitude,zone)</translation>
    </message>
    <message>
        <source>%1: platsen saknar namn</source>
        <translation>%1: the place has no name</translation>
    </message>
    <message>
        <source>%1: filen innehåller inga platser</source>
        <translation>%1: the file holds no places</translation>
    </message>
    <message>
        <source>okänd flagga %1 (se --help)</source>
        <translation>unknown option %1 (see --help)</translation>
    </message>
    <message>
        <source>--%1 saknar sitt värde</source>
        <translation>--%1 lacks its value</translation>
    </message>
    <message>
        <source>flaggorna går inte att läsa (se --help)</source>
        <translation>the options cannot be read (see --help)</translation>
    </message>
    <message>
        <source>okänt argument %1: alla värden ges med flaggor (se --help)</source>
        <translation>unknown argument %1: every value is given with an option (see --help)</translation>
    </message>
    <message>
        <source>--%1 är given mer än en gång</source>
        <translation>--%1 is given more than once</translation>
    </message>
    <message>
        <source>--format: %1 är inget format (text, csv, json eller ics)</source>
        <translation>--format: %1 is no format (text, csv, json or ics)</translation>
    </message>
    <message>
        <source>--language: %1 är inget språk här (sv eller en)</source>
        <translation>--language: %1 is no language here (sv or en)</translation>
    </message>
    <message>
        <source>--output: ett filnamn behövs (&quot;-&quot; för standard ut)</source>
        <translation>--output: a file name is needed (&quot;-&quot; for standard output)</translation>
    </message>
    <message>
        <source>--jobs: %1 är inget antal trådar (1..1024)</source>
        <translation>--jobs: %1 is no number of threads (1..1024)</translation>
    </message>
    <message>
        <source>--places går inte att kombinera med --%1: filen ger platser och tidszoner</source>
        <translation>--places cannot be combined with --%1: the file gives places and time zones</translation>
    </message>
    <message>
        <source>--settings går inte att kombinera med --%1: filen ger platsen</source>
        <translation>--settings cannot be combined with --%1: the file gives the place</translation>
    </message>
    <message>
        <source>--zone: %1 är ingen känd tidszon (till exempel %2)</source>
        <translation>--zone: %1 is no known time zone (for example %2)</translation>
    </message>
    <message>
        <source>platsen saknas: ge --lat och --lon (och --zone), --settings eller --places</source>
        <translation>no place: give --lat and --lon (and --zone), --settings or --places</translation>
    </message>
    <message>
        <source>--lat: %1 är ingen latitud (till exempel %2)</source>
        <translation>--lat: %1 is no latitude (for example %2)</translation>
    </message>
    <message>
        <source>--lon: %1 är ingen longitud (till exempel %2)</source>
        <translation>--lon: %1 is no longitude (for example %2)</translation>
    </message>
    <message>
        <source>--zone saknas: ge platsens tidszon (till exempel %1)</source>
        <translation>--zone is missing: give the place&apos;s time zone (for example %1)</translation>
    </message>
    <message>
        <source>--%1: %2 är inget datum (ÅÅÅÅ-MM-DD, till exempel 2026-12-24)</source>
        <translation>--%1: %2 is no date (YYYY-MM-DD, for example 2026-12-24)</translation>
    </message>
    <message>
        <source>--%1: %2 ligger utanför åren %3–%4 som beräkningarna gäller för</source>
        <translation>--%1: %2 lies outside the years %3–%4 the computations hold for</translation>
    </message>
    <message>
        <source>--to och --days går inte att kombinera: ge antingen slutdatum eller antal dagar</source>
        <translation>--to and --days cannot be combined: give either the last date or the number of days</translation>
    </message>
    <message>
        <source>--days: %1 är inget antal dagar (1 till och med %2)</source>
        <translation>--days: %1 is no number of days (1 to %2)</translation>
    </message>
    <message>
        <source>dagens datum %1 ligger utanför åren %2–%3; ge --from</source>
        <translation>today&apos;s date %1 lies outside the years %2–%3; give --from</translation>
    </message>
    <message>
        <source>--days: perioden slutar %1, efter år %2 som beräkningarna gäller för</source>
        <translation>--days: the span ends %1, after the year %2 the computations hold for</translation>
    </message>
    <message>
        <source>--from %1 ligger efter --to %2</source>
        <translation>--from %1 lies after --to %2</translation>
    </message>
    <message>
        <source>perioden %1 – %2 är längre än %3 år</source>
        <translation>the span %1 – %2 is longer than %3 years</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH: %1 är inga sekunder sedan 1970-01-01</source>
        <translation>SOURCE_DATE_EPOCH: %1 is no count of seconds since 1970-01-01</translation>
    </message>
    <message>
        <source>platser: %1</source>
        <translation>places: %1</translation>
    </message>
    <message>
        <source>Användning: orbelin-almanac --lat LAT --lon LON --zone ZON [FLAGGOR]
        eller: orbelin-almanac --settings obpref.ini [FLAGGOR]
        eller: orbelin-almanac --places PLATSER.csv [FLAGGOR]
Skriver månens och solens uppgång, nedgång och högsta punkt, gryning och
skymning, månens faser, belysning och avstånd för varje dag på en plats.

Plats och tidszon:
  --lat LAT          latitud: 59.33, 59.33N, 33.87S eller 59:20N
  --lon LON          longitud, öster positiv: 18.07, 18.07E, 70.67W, 18:04E
  --zone ZON         Europe/Stockholm, system, UTC eller +01:00, -03:30
  --settings FIL     plats och tidszon ur fönstrets obpref.ini
  --places FIL       många platser, CSV: namn,latitud,longitud,tidszon

Dagar (lokala datum, ÅÅÅÅ-MM-DD):
  --from DATUM       första dagen (annars i dag i tidszonen)
  --to DATUM         sista dagen, medräknad
  --days N           antal dagar från första dagen

Utdata:
  --events LISTA     moon,sun,twilight,phases,illumination (alla om ej givet)
  --format FORMAT    text (tabell), csv, json eller ics (iCalendar)
  --all-day-phases   ics: faserna som heldagshändelser
  --output FIL       skriv till FIL (helt eller inte alls) i stället för ut
  --language SPRÅK   sv eller en, för text och ics
  --jobs N           räkna på N trådar (annars en per kärna)
  -h, --help         visa den här hjälpen
  --version          visa versionen

Slutstatus: 0 klart, 1 beräkning eller skrivning misslyckades, 2 fel i
indata. Tiderna är lokal tid med den förskjutning som gäller vid händelsen.
</source>
        <translation>Usage: orbelin-almanac --lat LAT --lon LON --zone ZONE [OPTIONS]
    or: orbelin-almanac --settings obpref.ini [OPTIONS]
    or: orbelin-almanac --places PLACES.csv [OPTIONS]
Prints the rise, set and highest point of the Moon and the Sun, dawn and dusk,
the Moon&apos;s phases, illumination and distance for every day at a place.

Place and time zone:
  --lat LAT          latitude: 59.33, 59.33N, 33.87S or 59:20N
  --lon LON          longitude, east positive: 18.07, 18.07E, 70.67W, 18:04E
  --zone ZONE        Europe/Stockholm, system, UTC or +01:00, -03:30
  --settings FILE    place and time zone from the window&apos;s obpref.ini
  --places FILE      many places, CSV: name,latitude,longitude,zone

Days (local dates, YYYY-MM-DD):
  --from DATE        the first day (else today in the time zone)
  --to DATE          the last day, included
  --days N           the number of days from the first day

Output:
  --events LIST      moon,sun,twilight,phases,illumination (all if not given)
  --format FORMAT    text (table), csv, json or ics (iCalendar)
  --all-day-phases   ics: the phases as all-day events
  --output FILE      write to FILE (whole or not at all) instead of stdout
  --language LANG    sv or en, for text and ics
  --jobs N           compute on N threads (else one per core)
  -h, --help         show this help
  --version          show the version

Exit status: 0 done, 1 computing or writing failed, 2 wrong input. The times
are local time in the offset in force at the event.
</translation>
    </message>
    <message>
        <source>skrivningen misslyckades: %1</source>
        <translation>writing failed: %1</translation>
    </message>
    <message>
        <source>beräkningen misslyckades: %1</source>
        <translation>the computation failed: %1</translation>
    </message>
    <message>
        <source>standard ut går inte att skriva till</source>
        <translation>standard output cannot be written to</translation>
    </message>
    <message>
        <source>%1 går inte att skriva: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>iCalendar går inte att skriva: %1</source>
        <translation>iCalendar cannot be written: %1</translation>
    </message>
    <message>
        <source>%1 saknar %2</source>
        <translation>%1 lacks %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>behöver en skärm, och ingen är angiven (DISPLAY eller WAYLAND_DISPLAY)</source>
        <translation>needs a display, and none is set (DISPLAY or WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>behöver en skärm, och X-skärmen &quot;%1&quot; svarar inte</source>
        <translation>needs a display, and the X display &quot;%1&quot; does not answer</translation>
    </message>
    <message>
        <source>DISPLAY är inte angiven</source>
        <translation>DISPLAY is not set</translation>
    </message>
    <message>
        <source>X-skärmen &quot;%1&quot; svarar inte</source>
        <translation>the X display &quot;%1&quot; does not answer</translation>
    </message>
    <message>
        <source>behöver en skärm: Wayland-skärmen &quot;%1&quot; svarar inte; %2</source>
        <translation>needs a display: the Wayland display &quot;%1&quot; does not answer; %2</translation>
    </message>
    <message>
        <source>behöver en skärm: Wayland-skärmen &quot;%1&quot; hittas inte, XDG_RUNTIME_DIR är inte angiven; %2</source>
        <translation>needs a display: the Wayland display &quot;%1&quot; is not found, XDG_RUNTIME_DIR is not set; %2</translation>
    </message>
    <message>
        <source>behöver en skärm: Wayland-skärmen svarar, men Qt:s Wayland-insticksmodul saknas (Debian-paketet qt6-wayland); %1</source>
        <translation>needs a display: the Wayland display answers, but Qt&apos;s Wayland plugin is missing (Debian package qt6-wayland); %1</translation>
    </message>
</context>
</TS>
