<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppStream</name>
    <message>
        <source>A small world clock for seven places</source>
        <comment>the one-line summary in software centres</comment>
        <translation>7 か所の時刻を表示する小さな世界時計</translation>
    </message>
    <message>
        <source>Zonaro keeps one small window on the desktop with the date and time at your own place and at six places you choose, one above the other.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro は、あなたの場所と、あなたが選んだ 6 か所の日付と時刻を、デスクトップ上の小さなウィンドウに縦に並べて表示します。</translation>
    </message>
    <message>
        <source>Places from a U.S. list by state and a world list by country</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>州別の米国の一覧と国別の世界の一覧から場所を選べます</translation>
    </message>
    <message>
        <source>Each place follows its own daylight-saving rule</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>場所ごとにそれぞれの夏時間の規則に従います</translation>
    </message>
    <message>
        <source>12-hour or 24-hour times</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>12 時間制または 24 時間制の時刻</translation>
    </message>
    <message>
        <source>Your choices are kept between runs</source>
        <comment>an item of the software centre&apos;s list of features</comment>
        <translation>選んだ内容は次回の起動時にも保持されます</translation>
    </message>
    <message>
        <source>Zonaro is free software under the MIT licence.</source>
        <comment>a paragraph of the software centre&apos;s description</comment>
        <translation>Zonaro は MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>ClockWords</name>
    <message>
        <source>AM</source>
        <extracomment>12-hour marker before noon, {ap} of the 12-hour time&apos;s pattern, as in 9:07 AM.</extracomment>
        <translation>午前</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>12-hour marker from noon on, {ap} of the 12-hour time&apos;s pattern, as in 1:05 PM.</extracomment>
        <translation>午後</translation>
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
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday, as {ddd} of the date patterns writes it</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday, as {ddd} of the date patterns writes it</comment>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday, as {ddd} of the date patterns writes it</comment>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Thursday, as {ddd} of the date patterns writes it</comment>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday, as {ddd} of the date patterns writes it</comment>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday, as {ddd} of the date patterns writes it</comment>
        <translation>土</translation>
    </message>
    <message>
        <source>{d}-{MMM}-{yyyy}</source>
        <extracomment>The shape of the panels&apos; date, as in 31-Dec-1995, in a label 99 pixels wide. Fields: {d} the day, {dd} the day with a leading zero, {M} the month&apos;s number, {MM} with a leading zero, {MMM} the month&apos;s word (translated above), {yyyy} the year, {ddd} the weekday&apos;s word; any other text stands as it is. Write the date as your language writes a short date: 31. Dez. 1995, 1995/12/31(日). Each of day, month and year once.</extracomment>
        <translation>{yyyy}/{MM}/{dd}({ddd})</translation>
    </message>
    <message>
        <source>{ddd} {d}-{MMM}-{yyyy}</source>
        <extracomment>A weekday with a date, in the tooltips, the copied times and the Plan dialog&apos;s notes, as in Sun 31-Dec-1995; the fields as in the panels&apos; date. A date that already names its weekday is written here as there.</extracomment>
        <translation>{yyyy}年{M}月{d}日({ddd})</translation>
    </message>
    <message>
        <source>{h}:{mm} {ap}</source>
        <extracomment>The shape of a 12-hour time, as in 12:59 AM, in a label 73 pixels wide: {h} the hour 1 to 12, or {K} the hour 0 to 11 where your language writes the hours after midnight and noon as 0 (午前0:59), {mm} the minute, {ap} the marker (translated above), placed where your language puts it.</extracomment>
        <translation>{ap}{K}:{mm}</translation>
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
        <translation>世界時計</translation>
    </message>
    <message>
        <source>The date and time at your own place and at six places you choose</source>
        <comment>the program&apos;s tooltip in menus</comment>
        <translation>あなたの場所と、選んだ 6 か所の日付と時刻</translation>
    </message>
    <message>
        <source>time;clock;world;zone;timezone;</source>
        <comment>words that find the program in a menu&apos;s search, each followed by &apos;;&apos;</comment>
        <translation>時刻;時計;世界;ゾーン;タイムゾーン;時差;</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>I/O error %1 opening %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>%2 を開くときに入出力エラー %1 が発生しました: %3</translation>
    </message>
    <message>
        <source>I/O error %1 closing %2: %3</source>
        <comment>%1: error code, %2: a file, %3: the reason</comment>
        <translation>%2 を閉じるときに入出力エラー %1 が発生しました: %3</translation>
    </message>
    <message>
        <source>I/O error %1 measuring %2: %3</source>
        <comment>finding a file&apos;s size; %1: error code, %2: a file, %3: the reason</comment>
        <translation>%2 のサイズを調べるときに入出力エラー %1 が発生しました: %3</translation>
    </message>
    <message>
        <source>I/O error %1 reading record %2 of %3: %4</source>
        <comment>%1: error code, %2: the record&apos;s number, %3: a file, %4: the reason</comment>
        <translation>%3 のレコード %2 を読むときに入出力エラー %1 が発生しました: %4</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>%1: error code</comment>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <comment>the settings file; %1: its path, %2: the reason</comment>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <comment>a value too large for its type</comment>
        <translation>範囲外の値です</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <comment>the reason of an I/O error</comment>
        <translation>ファイルの終わりを越えて読もうとしました</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <comment>the reason of an I/O error</comment>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>the reason of an I/O error</comment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <comment>the reason of an I/O error; %1: FIFO, socket, character device or block device</comment>
        <translation>通常のファイルではなく%1です</translation>
    </message>
    <message>
        <source>it is too large: %1 records, at most %2 can be read</source>
        <comment>the reason of an I/O error on a place file</comment>
        <translation>大きすぎます: レコード数 %1、読めるのは最大%2件です</translation>
    </message>
    <message>
        <source>the value of %1 holds a line end or a NUL byte</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>%1 の値に改行または NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: a section of the settings file</comment>
        <translation>セクション名「%1」は保存できません</translation>
    </message>
    <message>
        <source>the key name &quot;%1&quot; cannot be stored</source>
        <comment>why a setting cannot be written; %1: the setting&apos;s name</comment>
        <translation>キー名「%1」は保存できません</translation>
    </message>
    <message>
        <source>its owner (user %1, group %2) cannot be kept: %3</source>
        <comment>why the settings file cannot be rewritten; %3: the system&apos;s reason</comment>
        <translation>所有者（ユーザー %1、グループ %2）を維持できません: %3</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>the same time as local time</source>
        <translation>現在地の時刻と同じ</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>The place&apos;s date is the day after local time&apos;s; %1 is the whole difference: &quot;10 hours ahead of local time&quot;.</extracomment>
        <translation>%1（日付は翌日）</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <extracomment>The place&apos;s date is the day before local time&apos;s; %1 is the whole difference: &quot;10 hours behind local time&quot;.</extracomment>
        <translation>%1（日付は前日）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) later</source>
        <translation>
            <numerusform>%1（日付は%n日後）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n day(s) earlier</source>
        <extracomment>%1 the difference from local time; the place&apos;s date is %n days before local time&apos;s.</extracomment>
        <translation>
            <numerusform>%1（日付は%n日前）</numerusform>
        </translation>
    </message>
    <message>
        <source>working hours</source>
        <extracomment>What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to Friday).</extracomment>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>night</source>
        <extracomment>What a screen reader says of a time that falls at night (22:00 to 06:59).</extracomment>
        <translation>夜間</translation>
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
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>現在地より%n時間進んでいます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>現在地より%n分進んでいます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>現在地より%n時間%1進んでいます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours</comment>
        <translation>
            <numerusform>現在地より%n時間遅れています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time</source>
        <comment>a place&apos;s difference from local time; %n the minutes</comment>
        <translation>
            <numerusform>現在地より%n分遅れています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time</source>
        <comment>a place&apos;s difference from local time; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>現在地より%n時間%1遅れています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>。%1からは%n時間進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>。%1からは%n分進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 ahead from %1</source>
        <comment>follows a difference behind local time: ahead from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>。%1からは%n時間%2進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>。%1からは%n時間遅れます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>。%1からは%n分遅れます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 behind from %1</source>
        <comment>follows a difference ahead of local time: behind from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>。%1からは%n時間%2遅れます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours</comment>
        <translation>
            <numerusform>。%1からは差が%n時間になります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n minute(s) from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the minutes</comment>
        <translation>
            <numerusform>。%1からは差が%n分になります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n hour(s) %2 from %1</source>
        <comment>follows a difference from local time: the new one, the same way, from day %1 on; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>。%1からは差が%n時間%2になります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours</comment>
        <translation>
            <numerusform>%1に時計が%n時間進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the minutes</comment>
        <translation>
            <numerusform>%1に時計が%n分進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 28-Mar-2027; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>%1に時計が%n時間%2進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours</comment>
        <translation>
            <numerusform>%1に時計が%n時間戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the minutes</comment>
        <translation>
            <numerusform>%1に時計が%n分戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %2 on %1</source>
        <comment>%1 a day: Sun 25-Oct-2026; %n the hours, %2 the minutes</comment>
        <translation>
            <numerusform>%1に時計が%n時間%2戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>%1の%2に時計が%n時間進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>%1の%2に時計が%n分進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>%1の%2に時計が%n時間%3進みます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours</comment>
        <translation>
            <numerusform>%1の%2に時計が%n時間戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n minute(s) on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes</comment>
        <translation>
            <numerusform>%1の%2に時計が%n分戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %n hour(s) %3 on %1 at %2</source>
        <comment>%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes</comment>
        <translation>
            <numerusform>%1の%2に時計が%n時間%3戻ります</numerusform>
        </translation>
    </message>
    <message>
        <source>; the same time from %1</source>
        <extracomment>Follows a difference from local time: &quot;10 hours ahead of local time; the same time from Sun 28-Mar-2027&quot;.</extracomment>
        <translation>。%1からは同じ時刻になります</translation>
    </message>
    <message numerus="yes">
        <source>; %n from %1</source>
        <comment>the new difference in hours</comment>
        <extracomment>Follows a difference in whole hours: &quot;10 hours ahead of local time; 11 from Sun 28-Mar-2027&quot;; %n the hours of the new difference, in the same direction; %1 the day. English leaves the unit out; write it where your language needs it.</extracomment>
        <translation>
            <numerusform>。%1からは差が%n時間になります</numerusform>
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
            <numerusform>現在地より%n時間進んでいて、日付は翌日です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the minutes</comment>
        <translation>
            <numerusform>現在地より%n分進んでいて、日付は翌日です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 ahead of local time, tomorrow</source>
        <comment>a place&apos;s difference from local time, where the date is a day later; %n the hours, %1 the minutes: 5 hours 30 minutes</comment>
        <translation>
            <numerusform>現在地より%n時間%1進んでいて、日付は翌日です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours</comment>
        <translation>
            <numerusform>現在地より%n時間遅れていて、日付は前日です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the minutes</comment>
        <translation>
            <numerusform>現在地より%n分遅れていて、日付は前日です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) %1 behind local time, yesterday</source>
        <comment>a place&apos;s difference from local time, where the date is a day earlier; %n the hours, %1 the minutes: 3 hours 30 minutes</comment>
        <translation>
            <numerusform>現在地より%n時間%1遅れていて、日付は前日です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleWords</name>
    <message>
        <source>first Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第1日曜日</translation>
    </message>
    <message>
        <source>second Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第2日曜日</translation>
    </message>
    <message>
        <source>third Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第3日曜日</translation>
    </message>
    <message>
        <source>last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終日曜日</translation>
    </message>
    <message>
        <source>first Monday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第1月曜日</translation>
    </message>
    <message>
        <source>third Tuesday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第3火曜日</translation>
    </message>
    <message>
        <source>last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終木曜日</translation>
    </message>
    <message>
        <source>first Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第1金曜日</translation>
    </message>
    <message>
        <source>second Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第2金曜日</translation>
    </message>
    <message>
        <source>third Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第3金曜日</translation>
    </message>
    <message>
        <source>last Friday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終金曜日</translation>
    </message>
    <message>
        <source>first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第1土曜日</translation>
    </message>
    <message>
        <source>Sunday after the first Saturday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第1土曜日の次の日曜日</translation>
    </message>
    <message>
        <source>Friday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終日曜日の前の金曜日</translation>
    </message>
    <message>
        <source>Friday after the last Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終木曜日の次の金曜日</translation>
    </message>
    <message>
        <source>no daylight-saving time</source>
        <comment>a place&apos;s rule when it keeps standard time all year</comment>
        <translation>夏時間なし</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a daylight-saving rule: %1 the day it starts, %2 the day it ends</comment>
        <translation>%1から%2まで</translation>
    </message>
    <message>
        <source>Saturday before the last Sunday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の最終日曜日の前の土曜日</translation>
    </message>
    <message>
        <source>Friday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第4木曜日の次の金曜日</translation>
    </message>
    <message>
        <source>Saturday after the fourth Thursday of %1</source>
        <comment>a day of a rule; %1: a month</comment>
        <translation>%1の第4木曜日の次の土曜日</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2</source>
        <comment>the day and hour of a clock change, as in: last Sunday of March at 2:00; %n is the hour</comment>
        <translation>
            <numerusform>%1の%2</numerusform>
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
        <translation>%1（時計を30分進める）</translation>
    </message>
    <message>
        <source>%1, clocks 2 hours ahead</source>
        <comment>a daylight-saving rule that moves the clocks by two hours (Troll, Antarctica); %1: its days and hours, as in: last Sunday of March at 1:00 to last Sunday of October at 3:00</comment>
        <translation>%1（時計を2時間進める）</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The place lists come with the Debian package. Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</source>
        <translation>場所の一覧は Debian パッケージに含まれています。パッケージを再インストールする (sudo apt-get install --reinstall zonaro) か、作り直してください: sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro</translation>
    </message>
    <message>
        <source>Make the place lists again where Zonaro is installed: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (or install it again with make install).</source>
        <translation>Zonaro をインストールした場所で場所の一覧を作り直してください: sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro (または make install で再インストールしてください)。</translation>
    </message>
    <message>
        <source>USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build folder, make build makes them again.</source>
        <translation>USA.DAT と WORLD.DAT はプログラムと同じ場所 (%1) に必要です。ビルドフォルダーでは make build で作り直せます。</translation>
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
        <translation>使い方: zonaro [--tray | --help | --version]
デスクトップ用の世界時計です。あなたの場所と、設定ダイアログで選んだ 6 か所の
日付と時刻を表示します。選んだ内容は
$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI) に保存されます。
場所の一覧 USA.DAT と WORLD.DAT はプログラムと同じ場所にあり、
zonaro-dat(1) でタイムゾーンデータベースに合わせ直せます。
--tray を付けると、「オプション」の「通知領域に表示」がオンのときはウィンドウを
隠して通知領域で起動し、それ以外のときは最小化して起動します。
その他の引数は無視されます。zonaro(1) を参照してください。</translation>
    </message>
</context>
<context>
    <name>zonaro::TAboutBox</name>
    <message>
        <source>About</source>
        <comment>title of the About box</comment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zonaro developers</source>
        <extracomment>copyright notice in the About box</extracomment>
        <translation>Copyright © 2026 Zonaro 開発者</translation>
    </message>
    <message>
        <source>Freeware.  All suggestions welcome.</source>
        <extracomment>comment line of the About box; the English has two blanks after the full stop</extracomment>
        <translation>フリーウェアです。ご意見をお待ちしています。</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>button that closes the About box, 76 pixels wide with its picture</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <comment>%1: the program&apos;s name, %2: its version</comment>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <comment>the author&apos;s contact line; %1: an e-mail address</comment>
        <translation>メール: %1</translation>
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
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <comment>menu item: show the clock&apos;s icon in the desktop&apos;s tray</comment>
        <translation>通知領域に表示</translation>
    </message>
    <message>
        <source>Keep Running in Tray</source>
        <comment>menu item: closing the window leaves the clock in the tray</comment>
        <translation>通知領域で動作を続ける</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>menu item: the window stays above other windows</comment>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <comment>menu item: the clock starts, in the tray, when the user logs in</comment>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu command: end the program</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>This desktop shows no tray.</source>
        <translation>このデスクトップには通知領域がありません。</translation>
    </message>
    <message>
        <source>This desktop does not keep a window above the others.</source>
        <translation>このデスクトップではウィンドウを常に手前に表示できません。</translation>
    </message>
    <message>
        <source>Hide Zonaro</source>
        <comment>tray menu command: hide the clock&apos;s window</comment>
        <translation>Zonaro を隠す</translation>
    </message>
    <message>
        <source>Show Zonaro</source>
        <comment>tray menu command: show the clock&apos;s window</comment>
        <translation>Zonaro を表示</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmConfig</name>
    <message>
        <source>Setup</source>
        <comment>title of the dialog that chooses the place of a panel</comment>
        <translation>場所の設定</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <extracomment>label of the find field, 34 pixels wide</extracomment>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>Find a place by city, state or country</source>
        <extracomment>the find field&apos;s name for screen readers</extracomment>
        <translation>都市、州、国で場所を検索</translation>
    </message>
    <message>
        <source>U.S. Locs</source>
        <extracomment>tab of the page listing places in the United States; both tabs share 325 pixels</extracomment>
        <translation>米国</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>column heading over the U.S. states, 31 pixels wide</extracomment>
        <translation>州</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>column heading over the cities, 22 pixels wide</extracomment>
        <translation>都市</translation>
    </message>
    <message>
        <source>Places in the U.S.: state and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>米国の場所: 州と都市</translation>
    </message>
    <message>
        <source>Non-U.S. Locs</source>
        <extracomment>tab of the page listing places outside the United States; both tabs share 325 pixels</extracomment>
        <translation>米国以外</translation>
    </message>
    <message>
        <source>Country</source>
        <extracomment>column heading over the countries, 44 pixels wide</extracomment>
        <translation>国</translation>
    </message>
    <message>
        <source>Places outside the U.S.: country and city</source>
        <extracomment>the list&apos;s name for screen readers</extracomment>
        <translation>米国以外の場所: 国と都市</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>button that takes the chosen place, 81 pixels wide with its picture</extracomment>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <extracomment>button that closes the dialog without a change, 81 pixels wide with its picture</extracomment>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>No places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>場所なし</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels).</extracomment>
        <translation>1か所</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <extracomment>How many places the page&apos;s list shows, beside the find field (103 pixels); never 0 or 1, which have texts of their own.</extracomment>
        <translation>
            <numerusform>%nか所</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>label of the field for a name of the panel&apos;s own, 34 pixels wide</extracomment>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Name of your own for this panel</source>
        <translation>このパネル独自の名前</translation>
    </message>
    <message>
        <source>Shown as the panel&apos;s caption instead of the place; empty for none</source>
        <translation>場所の代わりにパネルの見出しとして表示されます。空欄にすると使いません</translation>
    </message>
    <message>
        <source>A panel&apos;s name can have at most %1 characters; this one has %2. Please make it shorter.</source>
        <translation>パネルの名前は最大%1文字です。この名前は%2文字あります。短くしてください。</translation>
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
        <translation>現在地の時刻: %1</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <comment>panel 0&apos;s caption: the user&apos;s own place; %1: city - region</comment>
        <translation>現在地: %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu bar command that opens the About box</comment>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu of the menu bar</comment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <comment>menu item: show times from 0:00 to 23:59</comment>
        <translation>24時間表示</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>button in each panel that opens the dialog to choose the panel&apos;s place; 44 pixels wide</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone: %1</source>
        <comment>%1: the zone&apos;s name, such as Europe/Berlin</comment>
        <translation>このコンピューターのタイムゾーン: %1</translation>
    </message>
    <message>
        <source>Plan a Time...</source>
        <translation>時刻を計画...</translation>
    </message>
    <message>
        <source>Back to Now</source>
        <translation>現在に戻る</translation>
    </message>
    <message>
        <source>Copy Times</source>
        <translation>時刻をコピー</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>パネル %1</translation>
    </message>
    <message>
        <source>Planned: </source>
        <translation>計画: </translation>
    </message>
    <message>
        <source>Planned time, not the present</source>
        <translation>計画した時刻（現在ではありません）</translation>
    </message>
    <message>
        <source>Mark Working Hours</source>
        <translation>勤務時間を表示</translation>
    </message>
    <message>
        <source>Planned — Esc: now</source>
        <comment>shown in the menu bar while the panels show a planned moment instead of the present, and that the Esc key returns to the present; at most about 140 pixels in bold beside the menu&apos;s items</comment>
        <translation>予定 — Esc で現在へ</translation>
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
        <translation>この場所の時刻に関する法律が %1 に変わりました。それ以降、ここに表示される時刻は正しくない可能性があります。</translation>
    </message>
    <message>
        <source>To refresh the place lists, run: %1</source>
        <comment>%1: a command line, as in zonaro-dat refresh ...</comment>
        <translation>場所の一覧を更新するには、次を実行してください: %1</translation>
    </message>
    <message>
        <source>%1, no daylight saving time</source>
        <comment>a panel&apos;s tooltip for a place that keeps standard time all year; %1: its offset from UTC, as in UTC+5:30</comment>
        <translation>%1、夏時間なし</translation>
    </message>
    <message>
        <source>%1, daylight saving time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+11:00</comment>
        <translation>%1、その時点では夏時間</translation>
    </message>
    <message>
        <source>%1, standard time then</source>
        <comment>a panel&apos;s tooltip while it shows a planned moment; %1: the offset from UTC in force at that moment, as in UTC+10:00</comment>
        <translation>%1、その時点では標準時</translation>
    </message>
    <message>
        <source>%1, daylight saving time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+11:00</comment>
        <translation>%1、現在は夏時間</translation>
    </message>
    <message>
        <source>%1, standard time now</source>
        <comment>a panel&apos;s tooltip; %1: the offset from UTC in force now, as in UTC+10:00</comment>
        <translation>%1、現在は標準時</translation>
    </message>
    <message>
        <source>Find a Meeting Time...</source>
        <translation>会議の時間を探す...</translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmMeet</name>
    <message>
        <source>Find a Meeting Time</source>
        <translation>会議の時間を探す</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>日付(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>前の日(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>次の日(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>勤務時間(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>件名(&amp;T):</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>長さ(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;Invitation...</source>
        <translation>招待を保存(&amp;I)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>勤務開始時刻</translation>
    </message>
    <message>
        <source>Working hours until</source>
        <translation>勤務終了時刻</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the invitation&apos;s title at first</comment>
        <translation>打ち合わせ</translation>
    </message>
    <message>
        <source>Hours of the day at each place</source>
        <translation>各地の一日の時刻</translation>
    </message>
    <message>
        <source>Counts</source>
        <comment>heading of the column of check boxes: whether a place must be at work</comment>
        <translation>対象</translation>
    </message>
    <message>
        <source>everyone at work</source>
        <translation>全員が勤務中</translation>
    </message>
    <message>
        <source>%1 counts</source>
        <comment>a row&apos;s check box; %1: the place</comment>
        <translation>%1 を対象にする</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s weekday and time, as in Sat 9:00 AM</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No place counts: tick the places that must be at work.</source>
        <translation>対象の場所がありません。勤務時間内である必要がある場所にチェックを入れてください。</translation>
    </message>
    <message>
        <source>No hour has anyone at work.</source>
        <translation>勤務中の人がいる時間帯はありません。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a span of hours on the local clock</comment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Everyone at work: %1</source>
        <comment>%1: the hours on the local clock</comment>
        <translation>全員が勤務中: %1</translation>
    </message>
    <message>
        <source>No hour has everyone at work; most: %1, %2 of %3</source>
        <comment>%1: the hours on the local clock; %2 places at work of %3 that count</comment>
        <translation>全員が勤務中の時間帯はありません。最多: %1、%3か所中%2か所</translation>
    </message>
    <message>
        <source>Save Invitation</source>
        <translation>招待を保存</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Lengths of the invitation</source>
        <translation>招待の長さ</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>an invitation&apos;s length</comment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zonaro::TfrmPlan</name>
    <message>
        <source>Plan a Time</source>
        <translation>時刻を計画</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>場所(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日付(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時刻(&amp;T):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 on %2 does not occur there: the clocks move forward. Planned: %3.</source>
        <translation>%2の%1はその場所には存在しません（時計が進められます）。計画: %3。</translation>
    </message>
    <message>
        <source>Choose the date on a calendar (Alt+Down)</source>
        <extracomment>the button beside the Plan dialog&apos;s date field</extracomment>
        <translation>カレンダーから日付を選ぶ (Alt+↓)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>the button beside the Plan dialog&apos;s date field, for screen readers</extracomment>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type the day, the month and the year, as in %2.</source>
        <extracomment>The Plan dialog&apos;s note when the date field holds a text that is no date: %1 the text, %2 a date written as the field writes them.</extracomment>
        <translation>「%1」は日付ではありません。%2のように年、月、日を入力してください。</translation>
    </message>
    <message>
        <source>%1 cannot be planned: the dates run from %2 to %3.</source>
        <extracomment>The Plan dialog&apos;s note when the typed date lies outside the dates it plans: %1 the date, %2 and %3 the first and the last date.</extracomment>
        <translation>%1は計画できません。計画できる日付は%2から%3までです。</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %n minute(s) before the second.</source>
        <extracomment>%1 the time, %2 the date; %n the minutes between the two times the clock shows %1.</extracomment>
        <translation>
            <numerusform>%2の%1はその場所では2回あります（時計が戻されます）。計画: 1回目の%1（2回目の%n分前）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The clocks can be planned from %1 to %2 (UTC); this moment lies outside that range.</source>
        <translation>計画できるのは %1 から %2 まで（UTC）です。この時点はその範囲外です。</translation>
    </message>
</context>
</TS>
