<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>Eine kleine Weltuhr für sieben Orte</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro zeigt in einem kleinen Fenster auf dem Desktop Datum und Uhrzeit an Ihrem eigenen Ort und an sechs Orten Ihrer Wahl, untereinander.</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Orte aus einer US-Liste nach Bundesstaat und einer Weltliste nach Land</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Jeder Ort folgt seiner eigenen Sommerzeitregel</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Uhrzeiten im 12- oder 24-Stunden-Format</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Ihre Auswahl bleibt zwischen den Starts erhalten</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro ist freie Software unter der MIT-Lizenz.</translation>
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
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>World Clock</source>
        <comment>the kind of program, shown in menus beside its name</comment>
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>Datum und Uhrzeit an Ihrem eigenen Ort und an sechs Orten Ihrer Wahl</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>Zeit;Uhr;Weltzeit;Zone;Zeitzone;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>E/A-Fehler %1 beim Öffnen von %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>E/A-Fehler %1 beim Schließen von %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>E/A-Fehler %1 beim Bestimmen der Größe von %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>E/A-Fehler %1 beim Lesen von Datensatz %2 aus %3: %4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>Bereichsüberschreitung</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>das ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>die Datei ist zu groß: %1 Datensätze, höchstens %2 können gelesen werden</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>der Wert von %1 enthält ein Zeilenende oder ein NUL-Byte</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>der Abschnittsname „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>der Schlüsselname „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>der Eigentümer (Benutzer %1, Gruppe %2) kann nicht beibehalten werden: %3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
        <translation>dieselbe Zeit wie die Ortszeit</translation>
    </message>
    <message>
        <source>%1 ahead of local time</source>
        <extracomment>%1 is an amount of time: &quot;10 hours&quot;, &quot;5 hours 30 minutes&quot;.</extracomment>
        <translation>%1 vor der Ortszeit</translation>
    </message>
    <message>
        <source>%1 behind local time</source>
        <extracomment>%1 is an amount of time: &quot;1 hour&quot;, &quot;3 hours 30 minutes&quot;.</extracomment>
        <translation>%1 hinter der Ortszeit</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s.</extracomment>
        <translation>%1, morgen</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s.</extracomment>
        <translation>%1, gestern</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1, %n Tag später</numerusform>
            <numerusform>%1, %n Tage später</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1, %n Tag früher</numerusform>
            <numerusform>%1, %n Tage früher</numerusform>
        </translation>
    </message>
    <message>
        <source>the same time</source>
        <extracomment>What a difference from local time becomes: &quot;; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>dieselbe Zeit</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 vor</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <extracomment>What a difference from local time becomes, the other way: &quot;; 1 hour behind from Sun 4-Oct-2026&quot;.</extracomment>
        <translation>%1 zurück</translation>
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
        <translation>; %1 ab %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A weekday and a date: &quot;Sun 28-Mar-2027&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2</source>
        <translation>Die Uhren werden am %2 um %1 vorgestellt</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2</source>
        <extracomment>%1 an amount of time, %2 a day: &quot;Clocks go back 1 hour on Sun 25-Oct-2026&quot;.</extracomment>
        <translation>Die Uhren werden am %2 um %1 zurückgestellt</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Die Uhren werden am %2 um %3 um %1 vorgestellt</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go back 1 hour on Sun 1-Nov-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Die Uhren werden am %2 um %3 um %1 zurückgestellt</translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>Nacht</translation>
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
        <translation>erster Sonntag im %1</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>zweiter Sonntag im %1</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>dritter Sonntag im %1</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>letzter Sonntag im %1</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>erster Montag im %1</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>dritter Dienstag im %1</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>letzter Donnerstag im %1</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>erster Freitag im %1</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>zweiter Freitag im %1</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>dritter Freitag im %1</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>letzter Freitag im %1</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>erster Samstag im %1</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Sonntag nach dem ersten Samstag im %1</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Freitag vor dem letzten Sonntag im %1</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Freitag nach dem letzten Donnerstag im %1</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>keine Sommerzeit</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Samstag vor dem letzten Sonntag im %1</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Freitag nach dem vierten Donnerstag im %1</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>Samstag nach dem vierten Donnerstag im %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00</comment>
        <translation>%1 um %2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>Die Ortslisten gehören zum Debian-Paket. Installieren Sie es neu (sudo apt-get install --reinstall zonaro), oder erstellen Sie sie neu: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>Erstellen Sie die Ortslisten dort neu, wo Zonaro installiert ist: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (oder installieren Sie es erneut mit make install).</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT und WORLD.DAT müssen neben dem Programm liegen, in %1; in einem Build-Ordner erstellt make build sie neu.</translation>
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
        <translation>Aufruf: zonaro [--tray | --help | --version]
Eine Weltuhr für den Desktop: Datum und Uhrzeit an Ihrem eigenen Ort und an
sechs Orten, die Sie im Setup-Dialog wählen. Ihre Auswahl steht in
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI); die
Ortslisten USA.DAT und WORLD.DAT liegen neben dem Programm, und
zonaro-dat(1) passt sie wieder an die Zeitzonendatenbank an.
Mit --tray startet das Fenster verborgen im Infobereich des Desktops, wenn
Optionen, Im Infobereich anzeigen eingeschaltet ist, sonst minimiert.
Andere Argumente werden nicht beachtet. Siehe zonaro(1).</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 Die Zonaro-Entwickler</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>Freeware.  Alle Vorschläge sind willkommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <comment>the author&apos;s contact line; %1: an e-mail address</comment>
        <translation>E-Mail: %1</translation>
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
        <translation>Im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>Im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>Dieser Desktop hat keinen Infobereich.</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>Dieser Desktop kann ein Fenster nicht über den anderen halten.</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>Zonaro ausblenden</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>Zonaro anzeigen</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>Einen Ort nach Stadt, Bundesstaat oder Land suchen</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>US-Orte</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>Staat</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Orte in den USA: Bundesstaat und Stadt</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>Nicht-US-Orte</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Orte außerhalb der USA: Land und Stadt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>Keine Orte</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1 Ort</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n Ort</numerusform>
            <numerusform>%n Orte</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>Eigener Name für dieses Feld</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>Wird statt des Ortes als Überschrift des Feldes gezeigt; leer für keinen</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>Der Name eines Feldes darf höchstens %1 Zeichen haben; dieser hat %2. Bitte kürzen Sie ihn.</translation>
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
        <translation>Ortszeit: %1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>Mein Ort: %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Daylight-saving time now</source>
        <translation>Jetzt Sommerzeit</translation>
    </message>
    <message>
        <source>Standard time now</source>
        <translation>Jetzt Normalzeit</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>Zeitzone dieses Computers: %1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>Zeitpunkt planen...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>Zurück zu jetzt</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>Zeiten kopieren</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>Geplant: </translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>Geplante Zeit, nicht die aktuelle</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>Arbeitszeit markieren</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>Zeitpunkt planen</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>%1 am %2 gibt es dort nicht: Die Uhren werden vorgestellt. Geplant: %3.</translation>
    </message>
    <message>
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes before the second.</source>
        <translation>%1 am %2 gibt es dort zweimal: Die Uhren werden zurückgestellt. Geplant: die erste %1, %3 Minuten vor der zweiten.</translation>
    </message>
</context>
</TS>
