<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sv_SE">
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
