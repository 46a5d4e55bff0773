<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>显示七个地点时间的小型世界时钟</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro 在桌面上用一个小窗口上下排列显示您所在地点和您选择的六个地点的日期和时间。</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>地点来自按州排列的美国列表和按国家排列的世界列表</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>每个地点遵循各自的夏令时规则</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>12 小时制或 24 小时制时间</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>您的选择在下次运行时仍会保留</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro 是采用 MIT 许可证的自由软件。</translation>
    </message>
</context>
<context>
    <name>ClockWords</name>
    <message>
        <source>AM</source>
        <extracomment>12-hour marker before noon, {ap} of the 12-hour time&apos;s pattern, as in 9:07 AM.</extracomment>
        <translation>上午</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>12-hour marker from noon on, {ap} of the 12-hour time&apos;s pattern, as in 1:05 PM.</extracomment>
        <translation>下午</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>January in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>February in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>March in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>April in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <comment>May in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>June in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>July in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>August in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>September in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>October in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>November in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>December in the dates, as {MMM} of the date&apos;s pattern writes it</comment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday, as {ddd} of the date patterns writes it</comment>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday, as {ddd} of the date patterns writes it</comment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday, as {ddd} of the date patterns writes it</comment>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday, as {ddd} of the date patterns writes it</comment>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Thursday, as {ddd} of the date patterns writes it</comment>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday, as {ddd} of the date patterns writes it</comment>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday, as {ddd} of the date patterns writes it</comment>
        <translation>周六</translation>
    </message>
    <message>
        <source>{d}-{MMM}-{yyyy}</source>
        <extracomment>The shape of the panels&apos; date, as in 31-Dec-1995, in a label 99 pixels wide. Fields: {d} the day, {dd} the day with a leading zero, {M} the month&apos;s number, {MM} with a leading zero, {MMM} the month&apos;s word (translated above), {yyyy} the year, {ddd} the weekday&apos;s word; any other text stands as it is. Write the date as your language writes a short date: 31. Dez. 1995, 1995/12/31(日). Each of day, month and year once.</extracomment>
        <translation>{yyyy}年{M}月{d}日</translation>
    </message>
    <message>
        <source>{ddd} {d}-{MMM}-{yyyy}</source>
        <extracomment>A weekday with a date, in the tooltips, the copied times and the Plan dialog&apos;s notes, as in Sun 31-Dec-1995; the fields as in the panels&apos; date. A date that already names its weekday is written here as there.</extracomment>
        <translation>{yyyy}年{M}月{d}日 {ddd}</translation>
    </message>
    <message>
        <source>{h}:{mm} {ap}</source>
        <extracomment>The shape of a 12-hour time, as in 12:59 AM, in a label 73 pixels wide: {h} the hour 1 to 12, or {K} the hour 0 to 11 where your language writes the hours after midnight and noon as 0 (午前0:59), {mm} the minute, {ap} the marker (translated above), placed where your language puts it.</extracomment>
        <translation>{ap}{h}:{mm}</translation>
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
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>您所在地点和您选择的六个地点的日期和时间</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>时间;时钟;世界;时区;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>打开 %2 时出现输入/输出错误 %1：%3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>关闭 %2 时出现输入/输出错误 %1：%3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>测量 %2 的大小时出现输入/输出错误 %1：%3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>读取 %3 的第%2条记录时出现输入/输出错误 %1：%4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>输入/输出错误 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>数值超出范围</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>读取超出了文件末尾</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>它是%1，不是普通文件</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>文件太大：共%1条记录，最多只能读取%2条</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>%1 的值含有换行符或 NUL 字节</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>无法保存节名“%1”</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>无法保存键名“%1”</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>无法保留其所有者（用户 %1，组 %2）：%3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>the same time as local time</source>
        <translation>与本地时间相同</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s; %1 is the whole difference: &quot;10 hours ahead of local time&quot;.</extracomment>
        <translation>%1（当地已是次日）</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s; %1 is the whole difference: &quot;10 hours behind local time&quot;.</extracomment>
        <translation>%1（当地仍是前一天）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1（当地日期晚%n天）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1（当地日期早%n天）</numerusform>
        </translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>夜间</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A time label&apos;s description: that it shows a planned moment, then &quot;working hours&quot; or &quot;night&quot;.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>the minutes after the hours</comment>
        <extracomment>The minutes that follow the hours in a sentence: the &quot;30 minutes&quot; of &quot;5 hours 30 minutes ahead of local time&quot;.</extracomment>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>比本地时间快%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>比本地时间快%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>比本地时间快%n小时%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>比本地时间慢%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>比本地时间慢%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>比本地时间慢%n小时%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>；自%1起快%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>；自%1起快%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>；自%1起快%n小时%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>；自%1起慢%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>；自%1起慢%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>；自%1起慢%n小时%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>；自%1起相差%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>；自%1起相差%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>；自%1起相差%n小时%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours</comment>
        <translation>
            <numerusform>时钟将于%1拨快%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the minutes</comment>
        <translation>
            <numerusform>时钟将于%1拨快%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>时钟将于%1拨快%n小时%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours</comment>
        <translation>
            <numerusform>时钟将于%1拨慢%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the minutes</comment>
        <translation>
            <numerusform>时钟将于%1拨慢%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>时钟将于%1拨慢%n小时%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>时钟将于%1%2拨快%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>时钟将于%1%2拨快%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>时钟将于%1%2拨快%n小时%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>时钟将于%1%2拨慢%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>时钟将于%1%2拨慢%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>时钟将于%1%2拨慢%n小时%3</numerusform>
        </translation>
    </message>
    <message>
        <source>; the same time from %1</source>
        <extracomment>Follows a difference from local time: &quot;10 hours ahead of local time; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>；自%1起时间相同</translation>
    </message>
    <message numerus="yes">
        <source>; %n from %1</source>
        <comment>the new difference in hours</comment>
        <extracomment>Follows a difference in whole hours: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;; %n the hours of the new difference, in the same direction; %1 the day. English leaves the unit out; write it where your language needs it.</extracomment>
        <translation>
            <numerusform>；自%1起相差%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1</source>
        <comment>the time of a clock change</comment>
        <extracomment>The time that a clock change leaves from, as %2 of &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at %2&quot;; %n is the hour it shows (0 to 23, or 1 to 12), for languages whose article takes the hour&apos;s number: &quot;a la 1:00&quot;, &quot;a las 2:00&quot;.</extracomment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours</comment>
        <translation>
            <numerusform>比本地时间快%n小时，当地已是次日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the minutes</comment>
        <translation>
            <numerusform>比本地时间快%n分钟，当地已是次日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>比本地时间快%n小时%1，当地已是次日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours</comment>
        <translation>
            <numerusform>比本地时间慢%n小时，当地仍是前一天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the minutes</comment>
        <translation>
            <numerusform>比本地时间慢%n分钟，当地仍是前一天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>比本地时间慢%n小时%1，当地仍是前一天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleWords</name>
    <message>
        <source>first Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第一个星期日</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第二个星期日</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第三个星期日</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期日</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第一个星期一</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第三个星期二</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期四</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第一个星期五</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第二个星期五</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第三个星期五</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期五</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第一个星期六</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第一个星期六之后的星期日</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期日之前的星期五</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期四之后的星期五</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>无夏令时</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的最后一个星期日之前的星期六</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第四个星期四之后的星期五</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1的第四个星期四之后的星期六</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00; %n is the hour</comment>
        <translation>
            <numerusform>%1%2</numerusform>
        </translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month in a rule&apos;s day, as %1 of: first Sunday of %1</comment>
        <translation>12月</translation>
    </message>
    <message>
        <source>%1, clocks 30 minutes ahead</source>
        <comment>a daylight-saving rule that moves the clocks by half an hour (Lord Howe Island); %1: its days and hours, as in: first Sunday of October at 2:00 to first Sunday of April at 2:00</comment>
        <translation>%1，时钟拨快 30 分钟</translation>
    </message>
    <message>
        <source>%1, clocks 2 hours ahead</source>
        <comment>a daylight-saving rule that moves the clocks by two hours (Troll, Antarctica); %1: its days and hours, as in: last Sunday of March at 1:00 to last Sunday of October at 3:00</comment>
        <translation>%1，时钟拨快 2 小时</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>地点列表随 Debian 软件包提供。请重新安装软件包 (sudo apt-get install --reinstall zonaro)，或重新生成它们： sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>请在 Zonaro 的安装位置重新生成地点列表：sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro（或用 make install 重新安装）。</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT 和 WORLD.DAT 必须位于程序旁边，即 %1；在构建文件夹中，make build 会重新生成它们。</translation>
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
        <translation>用法：zonaro [--tray | --help | --version]
桌面世界时钟：显示您所在地点以及您在设置对话框中选择的六个地点的
日期和时间。您的选择保存在
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI)；
地点列表 USA.DAT 和 WORLD.DAT 位于程序旁边，
zonaro-dat(1) 可将它们重新匹配到时区数据库。
使用 --tray 时，若“选项”中的“在托盘中显示”已开启，窗口将隐藏在桌面托盘中启动，
否则以最小化方式启动。
其他参数将被忽略。参见 zonaro(1)。</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 Zonaro 开发者</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>免费软件。欢迎提出建议。</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1，版本 %2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <comment>the author&apos;s contact line; %1: an e-mail address</comment>
        <translation>电子邮件：%1</translation>
    </message>
</context>
<context>
    <name>zonaro::TTrayIcon</name>
    <message>
        <source>%1: %2</source>
        <comment>a line of the tray icon&apos;s tooltip: a panel&apos;s caption and its time</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>a line of the tray icon&apos;s tooltip for a panel on another date than panel 0: caption, time, weekday abbreviation</comment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <comment>menu item: show the clock&apos;s icon in the desktop&apos;s tray</comment>
        <translation>在托盘中显示</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>在托盘中保持运行</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>此桌面没有系统托盘。</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>此桌面无法让窗口保持在其他窗口之上。</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>隐藏 Zonaro</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>显示 Zonaro</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>设置地点</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>查找(&amp;F)：</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>按城市、州或国家查找地点</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>美国</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>州</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>城市</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>美国地点：州和城市</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>美国以外</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>国家</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>美国以外的地点：国家和城市</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>没有地点</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1个地点</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n个地点</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>此面板的自定义名称</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>代替地点显示为面板标题；留空则不使用</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>面板名称最多%1个字符；此名称有%2个。请缩短。</translation>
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
        <translation>本地时间：%1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>本地：%1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>本机时区：%1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>规划时间...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>回到当前时间</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>复制时间</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>面板 %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>规划：</translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>规划的时间，而非当前时间</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>标记工作时间</translation>
    </message>
    <message>
        <source>Planned — Esc: now</source>
        <comment>shown in the menu bar while the panels show a planned moment instead of the present, and that the Esc key returns to the present; at most about 140 pixels in bold beside the menu&apos;s items</comment>
        <translation>计划时间 — Esc 返回现在</translation>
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
        <translation>%1：%2 %3</translation>
    </message>
    <message>
        <source>This place&apos;s law changed on %1: from then on its time here may be wrong.</source>
        <comment>%1: a date, as in 7-Nov-2027; the place lists were fitted to the law before it</comment>
        <translation>该地的时间法规已于 %1 变更：此后这里显示的时间可能有误。</translation>
    </message>
    <message>
        <source>To refresh the place lists, run: %1</source>
        <comment>%1: a command line, as in zonaro-dat refresh ...</comment>
        <translation>要更新地点列表，请运行：%1</translation>
    </message>
    <message>
        <source>%1, no daylight saving time</source>
        <comment>a panel&apos;s tooltip for a place that keeps standard time all year; %1: its offset from UTC, as in UTC+5:30</comment>
        <translation>%1，无夏令时</translation>
    </message>
    <message>
        <source>%1, daylight saving time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+11:00</comment>
        <translation>%1，届时为夏令时</translation>
    </message>
    <message>
        <source>%1, standard time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+10:00</comment>
        <translation>%1，届时为标准时间</translation>
    </message>
    <message>
        <source>%1, daylight saving time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+11:00</comment>
        <translation>%1，当前为夏令时</translation>
    </message>
    <message>
        <source>%1, standard time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+10:00</comment>
        <translation>%1，当前为标准时间</translation>
    </message>
    <message>
        <source>Find a Meeting Time...</source>
        <translation>查找会议时间...</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmMeet</name>
    <message>
        <source>Find a Meeting Time</source>
        <translation>查找会议时间</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>前一天(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>后一天(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>工作时间(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>时长(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;Invitation...</source>
        <translation>保存邀请(&amp;I)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>工作开始时间</translation>
    </message>
    <message>
        <source>Working hours until</source>
        <translation>工作结束时间</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the invitation&apos;s title at first</comment>
        <translation>电话会议</translation>
    </message>
    <message>
        <source>Hours of the day at each place</source>
        <translation>各地一天中的时刻</translation>
    </message>
    <message>
        <source>Counts</source>
        <comment>heading of the column of check boxes: whether a place must be at work</comment>
        <translation>计入</translation>
    </message>
    <message>
        <source>everyone at work</source>
        <translation>所有人都在工作</translation>
    </message>
    <message>
        <source>%1 counts</source>
        <comment>a row&apos;s check box; %1: the place</comment>
        <translation>计入%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s weekday and time, as in Sat 9:00 AM</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No place counts: tick the places that must be at work.</source>
        <translation>没有计入任何地点：请勾选必须处于工作时间的地点。</translation>
    </message>
    <message>
        <source>No hour has anyone at work.</source>
        <translation>没有任何时段有人在工作。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a span of hours on the local clock</comment>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source>Everyone at work: %1</source>
        <comment>%1: the hours on the local clock</comment>
        <translation>所有人都在工作：%1</translation>
    </message>
    <message>
        <source>No hour has everyone at work; most: %1, %2 of %3</source>
        <comment>%1: the hours on the local clock; %2 places at work of %3 that count</comment>
        <translation>没有所有人都在工作的时段；最多：%1，%3个地点中有%2个</translation>
    </message>
    <message>
        <source>Save Invitation</source>
        <translation>保存邀请</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>Lengths of the invitation</source>
        <translation>邀请时长</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>规划时间</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>地点(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>该地点在%2没有%1：时钟会拨快。规划：%3。</translation>
    </message>
    <message>
        <source>Choose the date on a calendar (Alt+Down)</source>
        <extracomment>the button beside the Plan dialog&apos;s date field</extracomment>
        <translation>从日历中选择日期 (Alt+向下键)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>the button beside the Plan dialog&apos;s date field, for screen readers</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type the day, the month and the year, as in %2.</source>
        <extracomment>The Plan dialog&apos;s note when the date field holds a text that is no date: %1 the text, %2 a date written as the field writes them.</extracomment>
        <translation>“%1”不是日期。请按%2的格式输入年、月、日。</translation>
    </message>
    <message>
        <source>%1 cannot be planned: the dates run from %2 to %3.</source>
        <extracomment>The Plan dialog&apos;s note when the typed date lies outside the dates it plans: %1 the date, %2 and %3 the first and the last date.</extracomment>
        <translation>无法规划%1：可规划的日期为%2至%3。</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %n minute(s) before the second.</source>
        <extracomment>%1 the time, %2 the date; %n the minutes between the two times the clock shows %1.</extracomment>
        <translation>
            <numerusform>该地点在%2会出现两次%1：时钟会拨慢。规划：第一次%1，比第二次早%n分钟。</numerusform>
        </translation>
    </message>
    <message>
        <source>The clocks can be planned from %1 to %2 (UTC); this moment lies outside that range.</source>
        <translation>只能规划 %1 至 %2（UTC）之间的时间；此时刻超出该范围。</translation>
    </message>
</context>
</TS>
