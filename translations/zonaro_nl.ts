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
        <extracomment>12-hour marker before noon, {ap} of the 12-hour time&apos;s pattern, as in 9:07 AM.</extracomment>
        <translation>a.m.</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>12-hour marker from noon on, {ap} of the 12-hour time&apos;s pattern, as in 1:05 PM.</extracomment>
        <translation>p.m.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>January in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>February in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>March in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>April in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>May in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>June in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>July in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>August in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>September in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>October in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>November in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>December in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>dec</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday, as {ddd} of the date patterns writes it</comment>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday, as {ddd} of the date patterns writes it</comment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday, as {ddd} of the date patterns writes it</comment>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday, as {ddd} of the date patterns writes it</comment>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Thursday, as {ddd} of the date patterns writes it</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday, as {ddd} of the date patterns writes it</comment>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday, as {ddd} of the date patterns writes it</comment>
        <translation>za</translation>
    </message>
    <message>
        <source>{d}-{MMM}-{yyyy}</source>
        <extracomment>The shape of the panels&apos; date, as in 31-Dec-1995, in a label 99 pixels wide. Fields: {d} the day, {dd} the day with a leading zero, {M} the month&apos;s number, {MM} with a leading zero, {MMM} the month&apos;s word (translated above), {yyyy} the year, {ddd} the weekday&apos;s word; any other text stands as it is. Write the date as your language writes a short date: 31. Dez. 1995, 1995/12/31(日). Each of day, month and year once.</extracomment>
        <translation>{d} {MMM} {yyyy}</translation>
    </message>
    <message>
        <source>{ddd} {d}-{MMM}-{yyyy}</source>
        <extracomment>A weekday with a date, in the tooltips, the copied times and the Plan dialog&apos;s notes, as in Sun 31-Dec-1995; the fields as in the panels&apos; date. A date that already names its weekday is written here as there.</extracomment>
        <translation>{ddd} {d} {MMM} {yyyy}</translation>
    </message>
    <message>
        <source>{h}:{mm} {ap}</source>
        <extracomment>The shape of a 12-hour time, as in 12:59 AM, in a label 73 pixels wide: {h} the hour 1 to 12, or {K} the hour 0 to 11 where your language writes the hours after midnight and noon as 0 (午前0:59), {mm} the minute, {ap} the marker (translated above), placed where your language puts it.</extracomment>
        <translation>{h}:{mm} {ap}</translation>
    </message>
    <message>
        <source>{H}:{mm}</source>
        <extracomment>The shape of a 24-hour time, as in 0:59 or 23:59: {H} the hour 0 to 23, {mm} the minute.</extracomment>
        <translation>{H}:{mm}</translation>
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
    <message>
        <source>the same time as local time</source>
        <translation>dezelfde tijd als de lokale tijd</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s; %1 is the whole difference: &quot;10 hours ahead of local time&quot;.</extracomment>
        <translation>%1 (daar is het al morgen)</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s; %1 is the whole difference: &quot;10 hours behind local time&quot;.</extracomment>
        <translation>%1 (daar is het nog gisteren)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1 (daar %n dag later)</numerusform>
            <numerusform>%1 (daar %n dagen later)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1 (daar %n dag eerder)</numerusform>
            <numerusform>%1 (daar %n dagen eerder)</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>the minutes after the hours</comment>
        <extracomment>The minutes that follow the hours in a sentence: the &quot;30 minutes&quot; of &quot;5 hours 30 minutes ahead of local time&quot;.</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>%n uur voor op de lokale tijd</numerusform>
            <numerusform>%n uur voor op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>%n minuut voor op de lokale tijd</numerusform>
            <numerusform>%n minuten voor op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>%n uur en %1 voor op de lokale tijd</numerusform>
            <numerusform>%n uur en %1 voor op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>%n uur achter op de lokale tijd</numerusform>
            <numerusform>%n uur achter op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>%n minuut achter op de lokale tijd</numerusform>
            <numerusform>%n minuten achter op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>%n uur en %1 achter op de lokale tijd</numerusform>
            <numerusform>%n uur en %1 achter op de lokale tijd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur voor</numerusform>
            <numerusform>; vanaf %1 %n uur voor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n minuut voor</numerusform>
            <numerusform>; vanaf %1 %n minuten voor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur en %2 voor</numerusform>
            <numerusform>; vanaf %1 %n uur en %2 voor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur achter</numerusform>
            <numerusform>; vanaf %1 %n uur achter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n minuut achter</numerusform>
            <numerusform>; vanaf %1 %n minuten achter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur en %2 achter</numerusform>
            <numerusform>; vanaf %1 %n uur en %2 achter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur verschil</numerusform>
            <numerusform>; vanaf %1 %n uur verschil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n minuut verschil</numerusform>
            <numerusform>; vanaf %1 %n minuten verschil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; vanaf %1 %n uur en %2 verschil</numerusform>
            <numerusform>; vanaf %1 %n uur en %2 verschil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n uur vooruit</numerusform>
            <numerusform>Op %1 gaat de klok %n uur vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the minutes</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n minuut vooruit</numerusform>
            <numerusform>Op %1 gaat de klok %n minuten vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n uur en %2 vooruit</numerusform>
            <numerusform>Op %1 gaat de klok %n uur en %2 vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n uur terug</numerusform>
            <numerusform>Op %1 gaat de klok %n uur terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the minutes</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n minuut terug</numerusform>
            <numerusform>Op %1 gaat de klok %n minuten terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>Op %1 gaat de klok %n uur en %2 terug</numerusform>
            <numerusform>Op %1 gaat de klok %n uur en %2 terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n uur vooruit</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n uur vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n minuut vooruit</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n minuten vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n uur en %3 vooruit</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n uur en %3 vooruit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n uur terug</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n uur terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n minuut terug</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n minuten terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>Op %1 om %2 gaat de klok %n uur en %3 terug</numerusform>
            <numerusform>Op %1 om %2 gaat de klok %n uur en %3 terug</numerusform>
        </translation>
    </message>
    <message>
        <source>; the same time from %1</source>
        <extracomment>Follows a difference from local time: &quot;10 hours ahead of local time; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>; vanaf %1 dezelfde tijd</translation>
    </message>
    <message numerus="yes">
        <source>; %n from %1</source>
        <comment>the new difference in hours</comment>
        <extracomment>Follows a difference in whole hours: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;; %n the hours of the new difference, in the same direction; %1 the day. English leaves the unit out; write it where your language needs it.</extracomment>
        <translation>
            <numerusform>; vanaf %1 %n uur verschil</numerusform>
            <numerusform>; vanaf %1 %n uur verschil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1</source>
        <comment>the time of a clock change</comment>
        <extracomment>The time that a clock change leaves from, as %2 of &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at %2&quot;; %n is the hour it shows (0 to 23, or 1 to 12), for languages whose article takes the hour&apos;s number: &quot;a la 1:00&quot;, &quot;a las 2:00&quot;.</extracomment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours</comment>
        <translation>
            <numerusform>%n uur voor op de lokale tijd; daar is het al morgen</numerusform>
            <numerusform>%n uur voor op de lokale tijd; daar is het al morgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the minutes</comment>
        <translation>
            <numerusform>%n minuut voor op de lokale tijd; daar is het al morgen</numerusform>
            <numerusform>%n minuten voor op de lokale tijd; daar is het al morgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>%n uur en %1 voor op de lokale tijd; daar is het al morgen</numerusform>
            <numerusform>%n uur en %1 voor op de lokale tijd; daar is het al morgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours</comment>
        <translation>
            <numerusform>%n uur achter op de lokale tijd; daar is het nog gisteren</numerusform>
            <numerusform>%n uur achter op de lokale tijd; daar is het nog gisteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the minutes</comment>
        <translation>
            <numerusform>%n minuut achter op de lokale tijd; daar is het nog gisteren</numerusform>
            <numerusform>%n minuten achter op de lokale tijd; daar is het nog gisteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>%n uur en %1 achter op de lokale tijd; daar is het nog gisteren</numerusform>
            <numerusform>%n uur en %1 achter op de lokale tijd; daar is het nog gisteren</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00; %n is the hour</comment>
        <translation>
            <numerusform>%1 om %2</numerusform>
            <numerusform>%1 om %2</numerusform>
        </translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>december</translation>
    </message>
    <message>
        <source>%1, clocks 30 minutes ahead</source>
        <comment>a daylight-saving rule that moves the clocks by half an hour (Lord Howe Island); %1: its days and hours, as in: first Sunday of October at 2:00 to first Sunday of April at 2:00</comment>
        <translation>%1, klok 30 minuten vooruit</translation>
    </message>
    <message>
        <source>%1, clocks 2 hours ahead</source>
        <comment>a daylight-saving rule that moves the clocks by two hours (Troll, Antarctica); %1: its days and hours, as in: last Sunday of March at 1:00 to last Sunday of October at 3:00</comment>
        <translation>%1, klok 2 uur vooruit</translation>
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
        <translation>Terug naar de huidige tijd</translation>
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
    <message>
        <source>Planned — Esc: now</source>
        <comment>shown in the menu bar while the panels show a planned moment instead of the present, and that the Esc key returns to the present; at most about 140 pixels in bold beside the menu&apos;s items</comment>
        <translation>Gepland — Esc: nu</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>copied times after a caption that ends in a colon</comment>
        <extracomment>A line of the copied times whose panel caption ends in a colon: %1 the caption, %2 the weekday and date, %3 the time.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 – %2 %3</source>
        <comment>copied times after a caption with a colon</comment>
        <extracomment>A line of the copied times whose panel caption has a colon of its own: %1 the caption, as in &quot;Local Time: CET/CEST&quot;, %2 the weekday and date, %3 the time.</extracomment>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>copied times</comment>
        <extracomment>A line of the copied times: %1 the panel&apos;s caption, %2 the weekday and date, %3 the time, as in &quot;London - United Kingdom: Sun 25-Dec-2026 3:30 PM&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>This place&apos;s law changed on %1: from then on its time here may be wrong.</source>
        <comment>%1: a date, as in 7-Nov-2027; the place lists were fitted to the law before it</comment>
        <translation>De tijdregeling van deze plaats is op %1 gewijzigd: sindsdien kan de tijd hier onjuist zijn.</translation>
    </message>
    <message>
        <source>To refresh the place lists, run: %1</source>
        <comment>%1: a command line, as in zonaro-dat refresh ...</comment>
        <translation>Voer dit uit om de plaatslijsten bij te werken: %1</translation>
    </message>
    <message>
        <source>%1, no daylight saving time</source>
        <comment>a panel&apos;s tooltip for a place that keeps standard time all year; %1: its offset from UTC, as in UTC+5:30</comment>
        <translation>%1, geen zomertijd</translation>
    </message>
    <message>
        <source>%1, daylight saving time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+11:00</comment>
        <translation>%1, op dat moment zomertijd</translation>
    </message>
    <message>
        <source>%1, standard time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+10:00</comment>
        <translation>%1, op dat moment standaardtijd</translation>
    </message>
    <message>
        <source>%1, daylight saving time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+11:00</comment>
        <translation>%1, nu zomertijd</translation>
    </message>
    <message>
        <source>%1, standard time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+10:00</comment>
        <translation>%1, nu standaardtijd</translation>
    </message>
    <message>
        <source>Find a Meeting Time...</source>
        <translation>Vergadertijd zoeken...</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmMeet</name>
    <message>
        <source>Find a Meeting Time</source>
        <translation>Vergadertijd zoeken</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dag:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Vorige dag</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>V&amp;olgende dag</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>&amp;Werktijden:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>D&amp;uur:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Save &amp;Invitation...</source>
        <translation>Uitnodiging op&amp;slaan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Werktijd vanaf</translation>
    </message>
    <message>
        <source>Working hours until</source>
        <translation>Werktijd tot</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the invitation&apos;s title at first</comment>
        <translation>Overleg</translation>
    </message>
    <message>
        <source>Hours of the day at each place</source>
        <translation>Uren van de dag op elke plaats</translation>
    </message>
    <message>
        <source>Counts</source>
        <comment>heading of the column of check boxes: whether a place must be at work</comment>
        <translation>Telt mee</translation>
    </message>
    <message>
        <source>everyone at work</source>
        <translation>iedereen aan het werk</translation>
    </message>
    <message>
        <source>%1 counts</source>
        <comment>a row&apos;s check box; %1: the place</comment>
        <translation>%1 telt mee</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s weekday and time, as in Sat 9:00 AM</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No place counts: tick the places that must be at work.</source>
        <translation>Geen enkele plaats telt mee: vink de plaatsen aan die aan het werk moeten zijn.</translation>
    </message>
    <message>
        <source>No hour has anyone at work.</source>
        <translation>Op geen enkel uur is iemand aan het werk.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a span of hours on the local clock</comment>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>Everyone at work: %1</source>
        <comment>%1: the hours on the local clock</comment>
        <translation>Iedereen aan het werk: %1</translation>
    </message>
    <message>
        <source>No hour has everyone at work; most: %1, %2 of %3</source>
        <comment>%1: the hours on the local clock; %2 places at work of %3 that count</comment>
        <translation>Geen uur waarop iedereen werkt; de meesten: %1, %2 van %3</translation>
    </message>
    <message>
        <source>Save Invitation</source>
        <translation>Uitnodiging opslaan</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Agendabestanden (*.ics)</translation>
    </message>
    <message>
        <source>Lengths of the invitation</source>
        <translation>Duur van de uitnodiging</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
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
        <source>Choose the date on a calendar (Alt+Down)</source>
        <extracomment>the button beside the Plan dialog&apos;s date field</extracomment>
        <translation>Kies de datum in een kalender (Alt+Omlaag)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>the button beside the Plan dialog&apos;s date field, for screen readers</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type the day, the month and the year, as in %2.</source>
        <extracomment>The Plan dialog&apos;s note when the date field holds a text that is no date: %1 the text, %2 a date written as the field writes them.</extracomment>
        <translation>‘%1’ is geen datum. Typ de dag, de maand en het jaar, zoals in %2.</translation>
    </message>
    <message>
        <source>%1 cannot be planned: the dates run from %2 to %3.</source>
        <extracomment>The Plan dialog&apos;s note when the typed date lies outside the dates it plans: %1 the date, %2 and %3 the first and the last date.</extracomment>
        <translation>%1 kan niet worden gepland: de datums lopen van %2 tot %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %n minute(s) before the second.</source>
        <extracomment>%1 the time, %2 the date; %n the minutes between the two times the clock shows %1.</extracomment>
        <translation>
            <numerusform>%1 op %2 komt daar twee keer voor: de klok gaat terug. Gepland: de eerste %1, %n minuut vóór de tweede.</numerusform>
            <numerusform>%1 op %2 komt daar twee keer voor: de klok gaat terug. Gepland: de eerste %1, %n minuten vóór de tweede.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clocks can be planned from %1 to %2 (UTC); this moment lies outside that range.</source>
        <translation>Plannen kan alleen van %1 tot en met %2 (UTC); dit tijdstip valt daarbuiten.</translation>
    </message>
</context>
</TS>
