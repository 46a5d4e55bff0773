<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>Een kleine wereldklok voor zeven plaatsen</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro toont in één klein venster op het bureaublad de datum en tijd op uw eigen plaats en op zes plaatsen naar keuze, onder elkaar.</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Plaatsen uit een VS-lijst per staat en een wereldlijst per land</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Elke plaats volgt haar eigen zomertijdregel</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Tijden in 12- of 24-uursnotatie</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Uw keuzes blijven bewaard tussen sessies</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro is vrije software onder de MIT-licentie.</translation>
    </message>
</context>
<context>
    <name>ClockWords</name>
    <message>
        <source>AM</source>
        <extracomment>12-hour marker before noon, as in 9:07 AM, in a label 73 pixels wide; keep AM unless your language has a short marker that follows the time.</extracomment>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>12-hour marker from noon on, as in 1:05 PM, in a label 73 pixels wide; keep PM unless your language has a short marker that follows the time.</extracomment>
        <translation>PM</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>dec</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>za</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>World Clock</source>
        <comment>the kind of program, shown in menus beside its name</comment>
        <translation>Wereldklok</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>De datum en tijd op uw eigen plaats en op zes plaatsen naar keuze</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>tijd;klok;wereld;zone;tijdzone;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>I/O-fout %1 bij het openen van %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>I/O-fout %1 bij het sluiten van %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>I/O-fout %1 bij het bepalen van de grootte van %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>I/O-fout %1 bij het lezen van record %2 van %3: %4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>Waarde buiten bereik</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>gelezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>het bestand is niet geopend</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>het is te groot: %1 records, er kunnen er hoogstens %2 gelezen worden</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>de waarde van %1 bevat een regeleinde of een NUL-byte</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>de sectienaam &quot;%1&quot; kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>de sleutelnaam &quot;%1&quot; kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>de eigenaar (gebruiker %1, groep %2) kan niet behouden blijven: %3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <extracomment>An amount of time: &quot;5 hours 30 minutes&quot;; %1 the hours, %2 the minutes.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the same time as local time</source>
        <translation>dezelfde tijd als de lokale tijd</translation>
    </message>
    <message>
        <source>%1 ahead of local time</source>
        <extracomment>%1 is an amount of time: &quot;10 hours&quot;, &quot;5 hours 30 minutes&quot;.</extracomment>
        <translation>%1 voor op de lokale tijd</translation>
    </message>
    <message>
        <source>%1 behind local time</source>
        <extracomment>%1 is an amount of time: &quot;1 hour&quot;, &quot;3 hours 30 minutes&quot;.</extracomment>
        <translation>%1 achter op de lokale tijd</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s.</extracomment>
        <translation>%1, morgen</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s.</extracomment>
        <translation>%1, gisteren</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1, %n dag later</numerusform>
            <numerusform>%1, %n dagen later</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1, %n dag eerder</numerusform>
            <numerusform>%1, %n dagen eerder</numerusform>
        </translation>
    </message>
    <message>
        <source>the same time</source>
        <extracomment>What a difference from local time becomes: &quot;; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>dezelfde tijd</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 voor</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <extracomment>What a difference from local time becomes, the other way: &quot;; 1 hour behind from Sun 4-Oct-2026&quot;.</extracomment>
        <translation>%1 achter</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>hours ahead or behind</comment>
        <extracomment>The hours that a difference from local time becomes, as a bare number: &quot;; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 from %2</source>
        <extracomment>Follows the difference from local time: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>; %1 vanaf %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A weekday and a date: &quot;Sun 28-Mar-2027&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2</source>
        <translation>De klokken gaan %1 vooruit op %2</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2</source>
        <extracomment>%1 an amount of time, %2 a day: &quot;Clocks go back 1 hour on Sun 25-Oct-2026&quot;.</extracomment>
        <translation>De klokken gaan %1 terug op %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at 2:00 AM&quot;.</extracomment>
        <translation>De klokken gaan %1 vooruit op %2 om %3</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go back 1 hour on Sun 1-Nov-2026 at 2:00 AM&quot;.</extracomment>
        <translation>De klokken gaan %1 terug op %2 om %3</translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>werktijd</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>nacht</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A time label&apos;s description: that it shows a planned moment, then &quot;working hours&quot; or &quot;night&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>RuleWords</name>
    <message>
        <source>first Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>eerste zondag van %1</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>tweede zondag van %1</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>derde zondag van %1</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>laatste zondag van %1</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>eerste maandag van %1</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>derde dinsdag van %1</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>laatste donderdag van %1</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>eerste vrijdag van %1</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>tweede vrijdag van %1</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>derde vrijdag van %1</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>laatste vrijdag van %1</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>eerste zaterdag van %1</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>zondag na de eerste zaterdag van %1</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>vrijdag voor de laatste zondag van %1</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>vrijdag na de laatste donderdag van %1</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>geen zomertijd</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>zaterdag voor de laatste zondag van %1</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>vrijdag na de vierde donderdag van %1</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>zaterdag na de vierde donderdag van %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00</comment>
        <translation>%1 om %2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>De plaatslijsten horen bij het Debian-pakket. Installeer het opnieuw (sudo apt-get install --reinstall zonaro), of maak ze opnieuw: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>Maak de plaatslijsten opnieuw waar Zonaro geïnstalleerd is: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (of installeer het opnieuw met make install).</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT en WORLD.DAT moeten naast het programma staan, in %1; in een buildmap maakt make build ze opnieuw.</translation>
    </message>
</context>
<context>
    <name>zonaro</name>
    <message>
        <source>Usage: zonaro [--tray | --help | --version]
A desktop world clock: the date and time at your own place and at six
places you choose in its Setup dialog. Your choices are kept in
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI); the
place lists USA.DAT and WORLD.DAT lie beside the program, and
zonaro-dat(1) fits them to the time-zone database again.
With --tray the window starts hidden in the desktop&apos;s tray when Options,
Show in Tray is on, and minimized otherwise.
Other arguments are ignored. See zonaro(1).</source>
        <translation>Gebruik: zonaro [--tray | --help | --version]
Een wereldklok voor het bureaublad: de datum en tijd op uw eigen plaats en op
zes plaatsen die u in het instellingenvenster kiest. Uw keuzes staan in
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI); de
plaatslijsten USA.DAT en WORLD.DAT staan naast het programma, en
zonaro-dat(1) past ze opnieuw aan de tijdzonedatabase aan.
Met --tray start het venster verborgen in het systeemvak als Opties,
In systeemvak tonen aan staat, en anders geminimaliseerd.
Andere argumenten worden genegeerd. Zie zonaro(1).</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 De ontwikkelaars van Zonaro</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>Freeware.  Alle suggesties welkom.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1, versie %2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <comment>the author&apos;s contact line; %1: an e-mail address</comment>
        <translation>E-mail: %1</translation>
    </message>
</context>
<context>
    <name>zonaro::TTrayIcon</name>
    <message>
        <source>%1: %2</source>
        <comment>a line of the tray icon&apos;s tooltip: a panel&apos;s caption and its time</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>a line of the tray icon&apos;s tooltip for a panel on another date than panel 0: caption, time, weekday abbreviation</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <comment>menu item: show the clock&apos;s icon in the desktop&apos;s tray</comment>
        <translation>In systeemvak tonen</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>In systeemvak blijven draaien</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>Dit bureaublad heeft geen systeemvak.</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>Dit bureaublad kan een venster niet boven de andere houden.</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>Zonaro verbergen</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>Zonaro tonen</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>Plaats kiezen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>Een plaats zoeken op stad, staat of land</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>VS-plaatsen</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>Staat</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Plaatsen in de VS: staat en stad</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>Buiten de VS</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Plaatsen buiten de VS: land en stad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>Geen plaatsen</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1 plaats</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n plaats</numerusform>
            <numerusform>%n plaatsen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>Eigen naam voor dit paneel</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>Wordt in plaats van de plaats als kop van het paneel getoond; leeg voor geen</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>De naam van een paneel mag hoogstens %1 tekens hebben; deze heeft er %2. Maak hem korter.</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmMain</name>
    <message>
        <source>UTC%1%2:%3</source>
        <comment>a place&apos;s offset from UTC in a panel&apos;s tooltip: sign, hours, minutes</comment>
        <translation>UTC%1%2:%3</translation>
    </message>
    <message>
        <source>Local Time: %1</source>
        <comment>panel 0&apos;s caption while it shows the computer&apos;s own time zone; %1: the zone&apos;s abbreviations, such as CET/CEST</comment>
        <translation>Lokale tijd: %1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>Eigen plaats: %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>24-uursklok</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Daylight-saving time now</source>
        <translation>Nu zomertijd</translation>
    </message>
    <message>
        <source>Standard time now</source>
        <translation>Nu standaardtijd</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>Tijdzone van deze computer: %1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>Tijdstip plannen...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>Terug naar nu</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>Tijden kopiëren</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Paneel %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>Gepland: </translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>Geplande tijd, niet de huidige</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>Werktijden markeren</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>Tijdstip plannen</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Plaats:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>%1 op %2 bestaat daar niet: de klokken gaan vooruit. Gepland: %3.</translation>
    </message>
    <message>
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes before the second.</source>
        <translation>%1 op %2 komt daar twee keer voor: de klokken gaan terug. Gepland: de eerste %1, %3 minuten voor de tweede.</translation>
    </message>
</context>
</TS>
