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
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in the date 25-Dec-2026: an abbreviation without a dot</comment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM</comment>
        <translation>周六</translation>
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
        <translation>读取 %3 的第 %2 条记录时出现输入/输出错误 %1：%4</translation>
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
        <translation>文件太大：共 %1 条记录，最多只能读取 %2 条</translation>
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
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>与本地时间相同</translation>
    </message>
    <message>
        <source>%1 ahead of local time</source>
        <extracomment>%1 is an amount of time: &quot;10 hours&quot;, &quot;5 hours 30 minutes&quot;.</extracomment>
        <translation>比本地时间快 %1</translation>
    </message>
    <message>
        <source>%1 behind local time</source>
        <extracomment>%1 is an amount of time: &quot;1 hour&quot;, &quot;3 hours 30 minutes&quot;.</extracomment>
        <translation>比本地时间慢 %1</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s.</extracomment>
        <translation>%1，明天</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s.</extracomment>
        <translation>%1，昨天</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1，%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1，%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>the same time</source>
        <extracomment>What a difference from local time becomes: &quot;; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>相同时间</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>快 %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <extracomment>What a difference from local time becomes, the other way: &quot;; 1 hour behind from Sun 4-Oct-2026&quot;.</extracomment>
        <translation>慢 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>hours ahead or behind</comment>
        <extracomment>The hours that a difference from local time becomes, as a bare number: &quot;; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 from %2</source>
        <extracomment>Follows the difference from local time: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>；自 %2 起为 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A weekday and a date: &quot;Sun 28-Mar-2027&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2</source>
        <translation>时钟将于 %2 拨快 %1</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2</source>
        <extracomment>%1 an amount of time, %2 a day: &quot;Clocks go back 1 hour on Sun 25-Oct-2026&quot;.</extracomment>
        <translation>时钟将于 %2 拨慢 %1</translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go forward 1 hour on Sun 8-Mar-2026 at 2:00 AM&quot;.</extracomment>
        <translation>时钟将于 %2 %3 拨快 %1</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <extracomment>%1 an amount of time, %2 a day, %3 the time the clocks leave: &quot;Clocks go back 1 hour on Sun 1-Nov-2026 at 2:00 AM&quot;.</extracomment>
        <translation>时钟将于 %2 %3 拨慢 %1</translation>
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
    <message>
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00</comment>
        <translation>%1 %2</translation>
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
        <translation>1 个地点</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%n 个地点</numerusform>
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
        <translation>面板名称最多 %1 个字符；此名称有 %2 个。请缩短。</translation>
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
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Daylight-saving time now</source>
        <translation>当前为夏令时</translation>
    </message>
    <message>
        <source>Standard time now</source>
        <translation>当前为标准时间</translation>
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
        <translation>回到现在</translation>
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
        <translation>该地点在 %2 没有 %1：时钟会拨快。规划：%3。</translation>
    </message>
    <message>
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes before the second.</source>
        <translation>该地点在 %2 会出现两次 %1：时钟会拨慢。规划：第一次 %1，比第二次早 %3 分钟。</translation>
    </message>
</context>
</TS>
