<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>zelvo::CoreText</name>
    <message>
        <source>you must select rows 3 or 4 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you must select columns 3 or 4 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(Zelvo data) was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(Zelvo style) was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cube is already solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s)</source>
        <translation>
            <numerusform>Solved in %n move</numerusform>
            <numerusform>Solved in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n move(s))</source>
        <translation>
            <numerusform>%1 (%n move)</numerusform>
            <numerusform>%1 (%n moves)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::AllSolutionsDialog</name>
    <message>
        <source>All shortest solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 shortest solution of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shortest solutions of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <comment>how long each solution is, in &quot;N shortest solutions of …&quot;</comment>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n move(s))</source>
        <translation>
            <numerusform>(%n move)</numerusform>
            <numerusform>(%n moves)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CoachPanel</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move: closer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move: farther</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helpful moves: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helpful moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance %1, closer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance %1, farther.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s) (shortest %1)</source>
        <translation>
            <numerusform>Solved in %n move (shortest %1)</numerusform>
            <numerusform>Solved in %n moves (shortest %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s), shortest %1.</source>
        <translation>
            <numerusform>Solved in %n move, shortest %1.</numerusform>
            <numerusform>Solved in %n moves, shortest %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CommandLine</name>
    <message>
        <source>Zelvo Cube Simulator: a cube puzzle with six faces of 2x2 stickers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game (.ZEL move data) to replay, or a colour style file (its first character &quot;z&quot;), opened as &quot;Open Zelvo Data&quot; or &quot;Open Zelvo Style&quot; would open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CommandSummary</name>
    <message>
        <source>%1: nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged: the log is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries undone</source>
        <translation>
            <numerusform>%n entry undone</numerusform>
            <numerusform>%n entries undone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries removed</source>
        <translation>
            <numerusform>%n entry removed</numerusform>
            <numerusform>%n entries removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries redone</source>
        <translation>
            <numerusform>%n entry redone</numerusform>
            <numerusform>%n entries redone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries logged</source>
        <translation>
            <numerusform>%n entry logged</numerusform>
            <numerusform>%n entries logged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) changed.</source>
        <translation>
            <numerusform>%n cell changed.</numerusform>
            <numerusform>%n cells changed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::HelpWindows</name>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelvo Cube Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;The goal&lt;/h2&gt;&lt;p&gt;Each of the six faces of the cube has four stickers of one colour, numbered 1 to 4. Mix the cube, then bring every sticker back to its place: the start layout, every face one colour with its numbers in order.&lt;/p&gt;&lt;h2&gt;Selecting a cell and turning a ring&lt;/h2&gt;&lt;p&gt;The cross-shaped net on the &quot;Zelvo&quot; page shows all 24 stickers. Click a cell (or move to it with the arrow keys) to make it current; a black frame marks it. Only rows 3 and 4 and columns 3 and 4 of the net can turn: &quot;Shift Lt&quot; and &quot;Shift Rt&quot; move the ring of the current row, &quot;Shift Up&quot; and &quot;Shift Dn&quot; the ring of the current column, by one face. The picture below the pages shows the same cube in three dimensions.&lt;/p&gt;&lt;h2&gt;The move log&lt;/h2&gt;&lt;p&gt;Every move is written to the log beside the net (up to 49 entries). &quot;Undo last&quot; takes the last move back, &quot;Undo all&quot; takes every move back, Redo brings undone moves back, and &quot;clear&quot; empties the log without moving the cube.&lt;/p&gt;&lt;h2&gt;The scrambler&lt;/h2&gt;&lt;p&gt;Type a digit from 1 to 9 into the box beside &quot;Randm(type)&quot;: the cube is reset and mixed by that many groups of random moves.&lt;/p&gt;&lt;h2&gt;Files&lt;/h2&gt;&lt;p&gt;&quot;Save Zelvo Data&quot; writes the log to a .ZEL file, and &quot;Open Zelvo Data&quot; replays one. The face colours are changed on the &quot;Colors&quot; page and saved and opened with &quot;Save Zelvo Style&quot; and &quot;Open Zelvo Style&quot;. &quot;Show Numbers&quot; shows or hides the sticker numbers.&lt;/p&gt;&lt;h2&gt;Practice&lt;/h2&gt;&lt;p&gt;&quot;Random position&quot; and &quot;Random position at distance…&quot; in the Solve menu set a challenge: a mixed cube whose moves are not in the log. The coach beside the picture shows how many moves a shortest solution needs (Distance), the moves you made, the distance you started from, and whether your last move brought the cube closer or farther. &quot;Show helpful moves&quot; lists the moves that bring it one closer; &quot;Hint&quot; plays one; &quot;Solve cube&quot; plays them all; &quot;Show solution&quot; names them.&lt;/p&gt;&lt;h2&gt;Statistics&lt;/h2&gt;&lt;p&gt;Each challenge counts as an attempt at its distance. &quot;Statistics…&quot; shows your attempts, solves, moves over the shortest and times, for unaided and aided solves apart. A solve is unaided when the coach&apos;s distance was hidden and no help was used.&lt;/p&gt;&lt;h2&gt;Keys&lt;/h2&gt;&lt;p&gt;Ctrl with an arrow key turns the current ring; Ctrl+Z undoes, Ctrl+Y redoes. &quot;Keyboard shortcuts&quot; in the Help menu lists every key.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Left, Ctrl+Right, Ctrl+Up, Ctrl+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Shift Lt&quot;, &quot;Shift Rt&quot;, &quot;Shift Up&quot;, &quot;Shift Dn&quot; on the current cell (first page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Undo last&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Open Zelvo Data&quot;, &quot;Save Zelvo Data&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+S, Alt+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File, Edit, Solve and Help menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows, Home, End, Page Up, Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current cell in the net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every control of the page, the shift commands and colour swatches included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a shift command or a colour swatch: what a click does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close a dialog or help window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvo Cube Simulator %1&lt;/h2&gt;&lt;p&gt;A simulator of a cube puzzle with six faces of 2×2 stickers: turn its rings, replay and solve games, and practise with a coach.&lt;/p&gt;&lt;p&gt;Copyright 2026 The Zelvo Cube Simulator developers.&lt;/p&gt;&lt;p&gt;This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::LogModel</name>
    <message>
        <source>Entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::MainWindow</name>
    <message>
        <source>Zelvo Cube Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randm(type)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Dn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Lt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on shift
direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend, face %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the colour dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Zelvo Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Zelvo Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Zelvo St&amp;yle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zelvo Sty&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve &amp;cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show s&amp;olution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random position at &amp;distance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zelvo Cube Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Lt, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rt, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Up, column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Dn, column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zelvo Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves from the start (1 to %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random position at distance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change colors of each Zelvo surface. Click on each square to change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hel&amp;pful moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::NetView</name>
    <message>
        <source>Cube net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys move the current cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, current</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::OpenFile</name>
    <message>
        <source>Only a file on this computer can be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder. Only .ZEL files can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a .ZEL file. Only .ZEL files can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %n file(s) were dropped.</source>
        <translation>
            <numerusform>Drop one file at a time: %n file was dropped.</numerusform>
            <numerusform>Drop one file at a time: %n files were dropped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::Practice</name>
    <message>
        <source>All &amp;shortest solutions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all statistics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer stopped at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::QtPrompts</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.
Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists (a link to %2).
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvo files (*.ZEL)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::StatisticsChart</name>
    <message>
        <source>Mean moves over the shortest, by distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bar chart of the table&apos;s mean moves over the shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unaided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aided</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics by distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
solves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
best moves
over shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
mean moves
over shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
mean time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No challenge has been tried yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvo::ui::TimerLine</name>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
