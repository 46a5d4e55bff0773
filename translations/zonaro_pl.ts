<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>Mały zegar światowy dla siedmiu miejsc</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro pokazuje w jednym małym oknie na pulpicie datę i godzinę w Twoim miejscu oraz w sześciu wybranych miejscach, jedno pod drugim.</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Miejsca z listy USA według stanów i z listy światowej według krajów</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Każde miejsce ma własną regułę czasu letniego</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Godziny w formacie 12- lub 24-godzinnym</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Twoje wybory są zachowywane między uruchomieniami</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro jest wolnym oprogramowaniem na licencji MIT.</translation>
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
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>gru</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>wto</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>śro</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>pią</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>sob</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>World Clock</source>
        <comment>the kind of program, shown in menus beside its name</comment>
        <translation>Zegar światowy</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>Data i godzina w Twoim miejscu oraz w sześciu wybranych miejscach</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>czas;zegar;świat;strefa;strefa czasowa;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>Błąd we/wy %1 przy otwieraniu %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>Błąd we/wy %1 przy zamykaniu %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>Błąd we/wy %1 przy ustalaniu rozmiaru %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>Błąd we/wy %1 przy czytaniu rekordu %2 z %3: %4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>Błąd we/wy %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>Wartość poza zakresem</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>plik nie jest otwarty</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>to %1, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>plik jest za duży: rekordów: %1, można odczytać najwyżej %2</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>wartość %1 zawiera koniec wiersza lub bajt NUL</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>nie można zapisać nazwy sekcji „%1”</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>nie można zapisać nazwy klucza „%1”</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>nie można zachować właściciela (użytkownik %1, grupa %2): %3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>ten sam czas co czas lokalny</translation>
    </message>
    <message>
        <source>%1 ahead of local time</source>
        <extracomment>%1 is an amount of time: &quot;10 hours&quot;, &quot;5 hours 30 minutes&quot;.</extracomment>
        <translation>%1 do przodu względem czasu lokalnego</translation>
    </message>
    <message>
        <source>%1 behind local time</source>
        <extracomment>%1 is an amount of time: &quot;1 hour&quot;, &quot;3 hours 30 minutes&quot;.</extracomment>
        <translation>%1 do tyłu względem czasu lokalnego</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s.</extracomment>
        <translation>%1, jutro</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s.</extracomment>
        <translation>%1, wczoraj</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1, %n dzień później</numerusform>
            <numerusform>%1, %n dni później</numerusform>
            <numerusform>%1, %n dni później</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1, %n dzień wcześniej</numerusform>
            <numerusform>%1, %n dni wcześniej</numerusform>
            <numerusform>%1, %n dni wcześniej</numerusform>
        </translation>
    </message>
    <message>
        <source>the same time</source>
        <extracomment>What a difference from local time becomes: &quot;; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>ten sam czas</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 do przodu</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <extracomment>What a difference from local time becomes, the other way: &quot;; 1 hour behind from Sun 4-Oct-2026&quot;.</extracomment>
        <translation>%1 do tyłu</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>hours ahead or behind</comment>
        <extracomment>The hours that a difference from local time becomes, as a bare number: &quot;; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 from %2</source>
        <extracomment>Follows the difference from local time: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>; %1 od %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A weekday and a date: &quot;Sun 28-Mar-2027&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2</source>
        <translation>Zegary przestawia się o %1 do przodu w dniu %2</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2</source>
        <extracomment>%1 an amount of time, %2 a day: &quot;Clocks go back 1 hour on Sun 25-Oct-2026&quot;.</extracomment>
        <translation>Zegary cofa się o %1 w dniu %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Zegary przestawia się o %1 do przodu w dniu %2 o %3</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go back 1 hour on Sun 1-Nov-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Zegary cofa się o %1 w dniu %2 o %3</translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>godziny pracy</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>noc</translation>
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
        <translation>pierwsza niedziela %1</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>druga niedziela %1</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>trzecia niedziela %1</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>ostatnia niedziela %1</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>pierwszy poniedziałek %1</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>trzeci wtorek %1</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>ostatni czwartek %1</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>pierwszy piątek %1</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>drugi piątek %1</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>trzeci piątek %1</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>ostatni piątek %1</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>pierwsza sobota %1</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>niedziela po pierwszej sobocie %1</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>piątek przed ostatnią niedzielą %1</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>piątek po ostatnim czwartku %1</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>bez czasu letniego</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sobota przed ostatnią niedzielą %1</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>piątek po czwartym czwartku %1</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sobota po czwartym czwartku %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00</comment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>Listy miejsc są częścią pakietu Debiana. Zainstaluj go ponownie (sudo apt-get install --reinstall zonaro) albo utwórz je od nowa: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>Utwórz listy miejsc od nowa tam, gdzie zainstalowano Zonaro: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (albo zainstaluj go ponownie przez make install).</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT i WORLD.DAT muszą leżeć obok programu, w %1; w katalogu kompilacji make build tworzy je od nowa.</translation>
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
        <translation>Użycie: zonaro [--tray | --help | --version]
Zegar światowy na pulpit: data i godzina w Twoim miejscu oraz w sześciu
miejscach wybranych w oknie ustawień. Twoje wybory są zapisane w
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI);
listy miejsc USA.DAT i WORLD.DAT leżą obok programu, a
zonaro-dat(1) ponownie dopasowuje je do bazy stref czasowych.
Z --tray okno startuje ukryte w zasobniku pulpitu, gdy włączona jest opcja
Opcje, Pokaż w zasobniku, a w przeciwnym razie zminimalizowane.
Inne argumenty są pomijane. Zobacz zonaro(1).</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 Twórcy programu Zonaro</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>Freeware.  Sugestie mile widziane.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1, wersja %2</translation>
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
        <translation>Pokaż w zasobniku</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>Działaj dalej w zasobniku</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>Ten pulpit nie ma zasobnika systemowego.</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>Ten pulpit nie pozwala utrzymać okna nad innymi.</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>Ukryj Zonaro</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>Pokaż Zonaro</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>Wybór miejsca</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>Szukaj miejsca według miasta, stanu lub kraju</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>Miejsca w USA</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Miejsca w USA: stan i miasto</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>Poza USA</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Miejsca poza USA: kraj i miasto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>Brak miejsc</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1 miejsce</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n miejsce</numerusform>
            <numerusform>%n miejsca</numerusform>
            <numerusform>%n miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>Własna nazwa tego panelu</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>Pokazywana jako tytuł panelu zamiast miejsca; puste, by nie używać</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>Nazwa panelu może mieć najwyżej %1 znaków; ta ma %2. Skróć ją.</translation>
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
        <translation>Czas lokalny: %1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>Lokalnie: %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>Op&amp;cje</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>Zegar 24-godzinny</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Daylight-saving time now</source>
        <translation>Teraz czas letni</translation>
    </message>
    <message>
        <source>Standard time now</source>
        <translation>Teraz czas standardowy</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>Strefa czasowa tego komputera: %1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>Zaplanuj czas...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>Wróć do teraz</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>Kopiuj godziny</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>Zaplanowano: </translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>Czas zaplanowany, nie bieżący</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>Zaznacz godziny pracy</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>Zaplanuj czas</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Miejsce:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Godzina:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>Godzina %1 w dniu %2 tam nie występuje: zegary przesuwa się do przodu. Zaplanowano: %3.</translation>
    </message>
    <message>
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes before the second.</source>
        <translation>Godzina %1 w dniu %2 występuje tam dwukrotnie: zegary cofa się. Zaplanowano: pierwszą %1, %3 minut przed drugą.</translation>
    </message>
</context>
</TS>
