<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>Um pequeno relógio mundial para sete locais</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>O Zonaro mantém na área de trabalho uma pequena janela com a data e a hora do seu local e de seis locais que você escolher, um abaixo do outro.</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Locais de uma lista dos EUA por estado e de uma lista mundial por país</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Cada local segue sua própria regra de horário de verão</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Horas no formato de 12 ou 24 horas</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>Suas escolhas são mantidas entre as execuções</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>O Zonaro é software livre sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>ClockWords</name>
    <message>
        <source>AM</source>
        <extracomment>12-hour marker before noon, {ap} of the 12-hour time&apos;s pattern, as in 9:07 AM.</extracomment>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>12-hour marker from noon on, {ap} of the 12-hour time&apos;s pattern, as in 1:05 PM.</extracomment>
        <translation>PM</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>January in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>February in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>March in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>April in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>May in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>mai</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>September in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>October in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>November in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>December in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>dez</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday, as {ddd} of the date patterns writes it</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday, as {ddd} of the date patterns writes it</comment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday, as {ddd} of the date patterns writes it</comment>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday, as {ddd} of the date patterns writes it</comment>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Thursday, as {ddd} of the date patterns writes it</comment>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday, as {ddd} of the date patterns writes it</comment>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday, as {ddd} of the date patterns writes it</comment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>{d}-{MMM}-{yyyy}</source>
        <extracomment>The shape of the panels&apos; date, as in 31-Dec-1995, in a label 99 pixels wide. Fields: {d} the day, {dd} the day with a leading zero, {M} the month&apos;s number, {MM} with a leading zero, {MMM} the month&apos;s word (translated above), {yyyy} the year, {ddd} the weekday&apos;s word; any other text stands as it is. Write the date as your language writes a short date: 31. Dez. 1995, 1995/12/31(日). Each of day, month and year once.</extracomment>
        <translation>{d} {MMM} {yyyy}</translation>
    </message>
    <message>
        <source>{ddd} {d}-{MMM}-{yyyy}</source>
        <extracomment>A weekday with a date, in the tooltips, the copied times and the Plan dialog&apos;s notes, as in Sun 31-Dec-1995; the fields as in the panels&apos; date. A date that already names its weekday is written here as there.</extracomment>
        <translation>{ddd}, {d} {MMM} {yyyy}</translation>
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
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>A data e a hora do seu local e de seis locais que você escolher</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>hora;relógio;mundo;fuso;fuso horário;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>Erro de E/S %1 ao abrir %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>Erro de E/S %1 ao fechar %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>Erro de E/S %1 ao medir o tamanho de %2: %3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>Erro de E/S %1 ao ler o registro %2 de %3: %4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>Valor fora do intervalo</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>é grande demais: %1 registros, no máximo %2 podem ser lidos</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>o valor de %1 contém um fim de linha ou um byte NUL</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>o nome de seção &quot;%1&quot; não pode ser gravado</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>o nome de chave &quot;%1&quot; não pode ser gravado</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>o proprietário (usuário %1, grupo %2) não pode ser mantido: %3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>the same time as local time</source>
        <translation>o mesmo horário que a hora local</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s; %1 is the whole difference: &quot;10 hours ahead of local time&quot;.</extracomment>
        <translation>%1 (lá já é amanhã)</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s; %1 is the whole difference: &quot;10 hours behind local time&quot;.</extracomment>
        <translation>%1 (lá ainda é ontem)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1 (lá, %n dia depois)</numerusform>
            <numerusform>%1 (lá, %n dias depois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1 (lá, %n dia antes)</numerusform>
            <numerusform>%1 (lá, %n dias antes)</numerusform>
        </translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>horário de trabalho</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>noite</translation>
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
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>%n hora à frente do horário local</numerusform>
            <numerusform>%n horas à frente do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>%n minuto à frente do horário local</numerusform>
            <numerusform>%n minutos à frente do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>%n hora e %1 à frente do horário local</numerusform>
            <numerusform>%n horas e %1 à frente do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>%n hora atrás do horário local</numerusform>
            <numerusform>%n horas atrás do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>%n minuto atrás do horário local</numerusform>
            <numerusform>%n minutos atrás do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>%n hora e %1 atrás do horário local</numerusform>
            <numerusform>%n horas e %1 atrás do horário local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora à frente</numerusform>
            <numerusform>; a partir de %1, %n horas à frente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n minuto à frente</numerusform>
            <numerusform>; a partir de %1, %n minutos à frente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora e %2 à frente</numerusform>
            <numerusform>; a partir de %1, %n horas e %2 à frente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora atrás</numerusform>
            <numerusform>; a partir de %1, %n horas atrás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n minuto atrás</numerusform>
            <numerusform>; a partir de %1, %n minutos atrás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora e %2 atrás</numerusform>
            <numerusform>; a partir de %1, %n horas e %2 atrás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora de diferença</numerusform>
            <numerusform>; a partir de %1, %n horas de diferença</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n minuto de diferença</numerusform>
            <numerusform>; a partir de %1, %n minutos de diferença</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>; a partir de %1, %n hora e %2 de diferença</numerusform>
            <numerusform>; a partir de %1, %n horas e %2 de diferença</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours</comment>
        <translation>
            <numerusform>Os relógios adiantam %n hora em %1</numerusform>
            <numerusform>Os relógios adiantam %n horas em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the minutes</comment>
        <translation>
            <numerusform>Os relógios adiantam %n minuto em %1</numerusform>
            <numerusform>Os relógios adiantam %n minutos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>Os relógios adiantam %n hora e %2 em %1</numerusform>
            <numerusform>Os relógios adiantam %n horas e %2 em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours</comment>
        <translation>
            <numerusform>Os relógios atrasam %n hora em %1</numerusform>
            <numerusform>Os relógios atrasam %n horas em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the minutes</comment>
        <translation>
            <numerusform>Os relógios atrasam %n minuto em %1</numerusform>
            <numerusform>Os relógios atrasam %n minutos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>Os relógios atrasam %n hora e %2 em %1</numerusform>
            <numerusform>Os relógios atrasam %n horas e %2 em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>Os relógios adiantam %n hora em %1 %2</numerusform>
            <numerusform>Os relógios adiantam %n horas em %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>Os relógios adiantam %n minuto em %1 %2</numerusform>
            <numerusform>Os relógios adiantam %n minutos em %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>Os relógios adiantam %n hora e %3 em %1 %2</numerusform>
            <numerusform>Os relógios adiantam %n horas e %3 em %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>Os relógios atrasam %n hora em %1 %2</numerusform>
            <numerusform>Os relógios atrasam %n horas em %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>Os relógios atrasam %n minuto em %1 %2</numerusform>
            <numerusform>Os relógios atrasam %n minutos em %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>Os relógios atrasam %n hora e %3 em %1 %2</numerusform>
            <numerusform>Os relógios atrasam %n horas e %3 em %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>; the same time from %1</source>
        <extracomment>Follows a difference from local time: &quot;10 hours ahead of local time; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>; a partir de %1, o mesmo horário</translation>
    </message>
    <message numerus="yes">
        <source>; %n from %1</source>
        <comment>the new difference in hours</comment>
        <extracomment>Follows a difference in whole hours: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;; %n the hours of the new difference, in the same direction; %1 the day. English leaves the unit out; write it where your language needs it.</extracomment>
        <translation>
            <numerusform>; a partir de %1, %n hora de diferença</numerusform>
            <numerusform>; a partir de %1, %n horas de diferença</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1</source>
        <comment>the time of a clock change</comment>
        <extracomment>The time that a clock change leaves from, as %2 of &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at %2&quot;; %n is the hour it shows (0 to 23, or 1 to 12), for languages whose article takes the hour&apos;s number: &quot;a la 1:00&quot;, &quot;a las 2:00&quot;.</extracomment>
        <translation>
            <numerusform>à %1</numerusform>
            <numerusform>às %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours</comment>
        <translation>
            <numerusform>%n hora à frente do horário local; lá já é amanhã</numerusform>
            <numerusform>%n horas à frente do horário local; lá já é amanhã</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the minutes</comment>
        <translation>
            <numerusform>%n minuto à frente do horário local; lá já é amanhã</numerusform>
            <numerusform>%n minutos à frente do horário local; lá já é amanhã</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>%n hora e %1 à frente do horário local; lá já é amanhã</numerusform>
            <numerusform>%n horas e %1 à frente do horário local; lá já é amanhã</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours</comment>
        <translation>
            <numerusform>%n hora atrás do horário local; lá ainda é ontem</numerusform>
            <numerusform>%n horas atrás do horário local; lá ainda é ontem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the minutes</comment>
        <translation>
            <numerusform>%n minuto atrás do horário local; lá ainda é ontem</numerusform>
            <numerusform>%n minutos atrás do horário local; lá ainda é ontem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>%n hora e %1 atrás do horário local; lá ainda é ontem</numerusform>
            <numerusform>%n horas e %1 atrás do horário local; lá ainda é ontem</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleWords</name>
    <message>
        <source>first Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>primeiro domingo de %1</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>segundo domingo de %1</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>terceiro domingo de %1</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>último domingo de %1</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>primeira segunda-feira de %1</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>terceira terça-feira de %1</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>última quinta-feira de %1</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>primeira sexta-feira de %1</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>segunda sexta-feira de %1</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>terceira sexta-feira de %1</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>última sexta-feira de %1</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>primeiro sábado de %1</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>domingo após o primeiro sábado de %1</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sexta-feira antes do último domingo de %1</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sexta-feira após a última quinta-feira de %1</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>sem horário de verão</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>%1 até %2</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sábado antes do último domingo de %1</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sexta-feira após a quarta quinta-feira de %1</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>sábado após a quarta quinta-feira de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00; %n is the hour</comment>
        <translation>
            <numerusform>%1 à %2</numerusform>
            <numerusform>%1 às %2</numerusform>
        </translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>%1, clocks 30 minutes ahead</source>
        <comment>a daylight-saving rule that moves the clocks by half an hour (Lord Howe Island); %1: its days and hours, as in: first Sunday of October at 2:00 to first Sunday of April at 2:00</comment>
        <translation>%1, relógios adiantados em 30 minutos</translation>
    </message>
    <message>
        <source>%1, clocks 2 hours ahead</source>
        <comment>a daylight-saving rule that moves the clocks by two hours (Troll, Antarctica); %1: its days and hours, as in: last Sunday of March at 1:00 to last Sunday of October at 3:00</comment>
        <translation>%1, relógios adiantados em 2 horas</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>As listas de locais vêm com o pacote Debian. Reinstale-o (sudo apt-get install --reinstall zonaro) ou crie-as novamente: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>Crie novamente as listas de locais onde o Zonaro está instalado: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (ou instale-o de novo com make install).</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT e WORLD.DAT precisam ficar ao lado do programa, em %1; numa pasta de compilação, make build as cria novamente.</translation>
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
        <translation>Uso: zonaro [--tray | --help | --version]
Um relógio mundial de área de trabalho: a data e a hora do seu local e de seis
locais que você escolhe na janela de configuração. Suas escolhas ficam em
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI); as
listas de locais USA.DAT e WORLD.DAT ficam ao lado do programa, e
zonaro-dat(1) as ajusta novamente ao banco de dados de fusos horários.
Com --tray a janela inicia oculta na bandeja da área de trabalho quando
Opções, Mostrar na bandeja está ligado, e minimizada caso contrário.
Outros argumentos são ignorados. Veja zonaro(1).</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 Os desenvolvedores do Zonaro</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>Freeware.  Sugestões são bem-vindas.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1, versão %2</translation>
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
        <translation>Mostrar na bandeja</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>Continuar na bandeja ao fechar</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>Esta área de trabalho não mostra uma bandeja do sistema.</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>Esta área de trabalho não permite manter uma janela acima das outras.</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>Ocultar o Zonaro</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>Mostrar o Zonaro</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>Buscar um local por cidade, estado ou país</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>Locais EUA</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Locais nos EUA: estado e cidade</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>Fora dos EUA</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>País</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>Locais fora dos EUA: país e cidade</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>Nenhum local</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1 local</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n local</numerusform>
            <numerusform>%n locais</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>Nome próprio para este painel</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>Mostrado como título do painel em vez do local; vazio para nenhum</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>O nome de um painel pode ter no máximo %1 caracteres; este tem %2. Encurte-o, por favor.</translation>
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
        <translation>Hora local: %1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>Aqui: %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>Relógio de 24 horas</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>Local</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>Fuso horário deste computador: %1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>Planejar um horário...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>Voltar ao horário atual</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>Copiar horários</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Painel %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>Planejado: </translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>Horário planejado, não o atual</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>Marcar horário de trabalho</translation>
    </message>
    <message>
        <source>Planned — Esc: now</source>
        <comment>shown in the menu bar while the panels show a planned moment instead of the present, and that the Esc key returns to the present; at most about 140 pixels in bold beside the menu&apos;s items</comment>
        <translation>Planejado — Esc: agora</translation>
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
        <translation>A lei de horário deste local mudou em %1: desde então, a hora mostrada aqui pode estar errada.</translation>
    </message>
    <message>
        <source>To refresh the place lists, run: %1</source>
        <comment>%1: a command line, as in zonaro-dat refresh ...</comment>
        <translation>Para atualizar as listas de locais, execute: %1</translation>
    </message>
    <message>
        <source>%1, no daylight saving time</source>
        <comment>a panel&apos;s tooltip for a place that keeps standard time all year; %1: its offset from UTC, as in UTC+5:30</comment>
        <translation>%1, sem horário de verão</translation>
    </message>
    <message>
        <source>%1, daylight saving time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+11:00</comment>
        <translation>%1, horário de verão naquele momento</translation>
    </message>
    <message>
        <source>%1, standard time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+10:00</comment>
        <translation>%1, horário padrão naquele momento</translation>
    </message>
    <message>
        <source>%1, daylight saving time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+11:00</comment>
        <translation>%1, horário de verão agora</translation>
    </message>
    <message>
        <source>%1, standard time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+10:00</comment>
        <translation>%1, horário padrão agora</translation>
    </message>
    <message>
        <source>Find a Meeting Time...</source>
        <translation>Encontrar horário de reunião...</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmMeet</name>
    <message>
        <source>Find a Meeting Time</source>
        <translation>Encontrar horário de reunião</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dia:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Dia &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Próximo dia</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>&amp;Horário de trabalho:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>D&amp;uração:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save &amp;Invitation...</source>
        <translation>Sal&amp;var convite...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Horário de trabalho a partir de</translation>
    </message>
    <message>
        <source>Working hours until</source>
        <translation>Horário de trabalho até</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the invitation&apos;s title at first</comment>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>Hours of the day at each place</source>
        <translation>Horas do dia em cada lugar</translation>
    </message>
    <message>
        <source>Counts</source>
        <comment>heading of the column of check boxes: whether a place must be at work</comment>
        <translation>Conta</translation>
    </message>
    <message>
        <source>everyone at work</source>
        <translation>todos em horário de trabalho</translation>
    </message>
    <message>
        <source>%1 counts</source>
        <comment>a row&apos;s check box; %1: the place</comment>
        <translation>%1 conta</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s weekday and time, as in Sat 9:00 AM</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No place counts: tick the places that must be at work.</source>
        <translation>Nenhum lugar conta: marque os lugares que precisam estar em horário de trabalho.</translation>
    </message>
    <message>
        <source>No hour has anyone at work.</source>
        <translation>Em nenhum horário há alguém em horário de trabalho.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a span of hours on the local clock</comment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Everyone at work: %1</source>
        <comment>%1: the hours on the local clock</comment>
        <translation>Todos em horário de trabalho: %1</translation>
    </message>
    <message>
        <source>No hour has everyone at work; most: %1, %2 of %3</source>
        <comment>%1: the hours on the local clock; %2 places at work of %3 that count</comment>
        <translation>Nenhum horário com todos em horário de trabalho; o máximo: %1, %2 de %3</translation>
    </message>
    <message>
        <source>Save Invitation</source>
        <translation>Salvar convite</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de calendário (*.ics)</translation>
    </message>
    <message>
        <source>Lengths of the invitation</source>
        <translation>Durações do convite</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>Planejar um horário</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Local:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>%1 em %2 não existe lá: os relógios são adiantados. Planejado: %3.</translation>
    </message>
    <message>
        <source>Choose the date on a calendar (Alt+Down)</source>
        <extracomment>the button beside the Plan dialog&apos;s date field</extracomment>
        <translation>Escolher a data em um calendário (Alt+Seta para baixo)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>the button beside the Plan dialog&apos;s date field, for screen readers</extracomment>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type the day, the month and the year, as in %2.</source>
        <extracomment>The Plan dialog&apos;s note when the date field holds a text that is no date: %1 the text, %2 a date written as the field writes them.</extracomment>
        <translation>“%1” não é uma data. Digite o dia, o mês e o ano, como em %2.</translation>
    </message>
    <message>
        <source>%1 cannot be planned: the dates run from %2 to %3.</source>
        <extracomment>The Plan dialog&apos;s note when the typed date lies outside the dates it plans: %1 the date, %2 and %3 the first and the last date.</extracomment>
        <translation>Não é possível planejar %1: as datas vão de %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %n minute(s) before the second.</source>
        <extracomment>%1 the time, %2 the date; %n the minutes between the two times the clock shows %1.</extracomment>
        <translation>
            <numerusform>%1 de %2 ocorre duas vezes lá: os relógios atrasam. Planejado: a primeira vez que marcam %1, %n minuto antes da segunda.</numerusform>
            <numerusform>%1 de %2 ocorre duas vezes lá: os relógios atrasam. Planejado: a primeira vez que marcam %1, %n minutos antes da segunda.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clocks can be planned from %1 to %2 (UTC); this moment lies outside that range.</source>
        <translation>Só é possível planejar de %1 a %2 (UTC); este momento está fora desse intervalo.</translation>
    </message>
</context>
</TS>
