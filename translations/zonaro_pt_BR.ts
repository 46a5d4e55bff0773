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
        <translation>fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>mai</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>dez</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>sáb</translation>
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
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
        <translation>o mesmo horário que a hora local</translation>
    </message>
    <message>
        <source>%1 ahead of local time</source>
        <extracomment>%1 is an amount of time: &quot;10 hours&quot;, &quot;5 hours 30 minutes&quot;.</extracomment>
        <translation>%1 à frente da hora local</translation>
    </message>
    <message>
        <source>%1 behind local time</source>
        <extracomment>%1 is an amount of time: &quot;1 hour&quot;, &quot;3 hours 30 minutes&quot;.</extracomment>
        <translation>%1 atrás da hora local</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s.</extracomment>
        <translation>%1, amanhã</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s.</extracomment>
        <translation>%1, ontem</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1, %n dia depois</numerusform>
            <numerusform>%1, %n dias depois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1, %n dia antes</numerusform>
            <numerusform>%1, %n dias antes</numerusform>
        </translation>
    </message>
    <message>
        <source>the same time</source>
        <extracomment>What a difference from local time becomes: &quot;; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>o mesmo horário</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 à frente</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <extracomment>What a difference from local time becomes, the other way: &quot;; 1 hour behind from Sun 4-Oct-2026&quot;.</extracomment>
        <translation>%1 atrás</translation>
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
        <translation>; %1 a partir de %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A weekday and a date: &quot;Sun 28-Mar-2027&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2</source>
        <translation>Os relógios são adiantados %1 em %2</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2</source>
        <extracomment>%1 an amount of time, %2 a day: &quot;Clocks go back 1 hour on Sun 25-Oct-2026&quot;.</extracomment>
        <translation>Os relógios são atrasados %1 em %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Os relógios são adiantados %1 em %2 às %3</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go back 1 hour on Sun 1-Nov-2026 at 2:00 AM&quot;.</extracomment>
        <translation>Os relógios são atrasados %1 em %2 às %3</translation>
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
    <message>
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00</comment>
        <translation>%1 às %2</translation>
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
        <translation>Local: %1</translation>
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
        <source>Daylight-saving time now</source>
        <translation>Horário de verão agora</translation>
    </message>
    <message>
        <source>Standard time now</source>
        <translation>Horário padrão agora</translation>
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
        <translation>Voltar para agora</translation>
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
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes before the second.</source>
        <translation>%1 em %2 ocorre duas vezes lá: os relógios são atrasados. Planejado: a primeira %1, %3 minutos antes da segunda.</translation>
    </message>
</context>
</TS>
