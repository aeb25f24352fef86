<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zelvo::CoreText</name>
    <message>
        <source>you must select rows 3 or 4 only</source>
        <translation>Sie müssen Zeile 3 oder 4 wählen</translation>
    </message>
    <message>
        <source>you must select columns 3 or 4 only</source>
        <translation>Sie müssen Spalte 3 oder 4 wählen</translation>
    </message>
    <message>
        <source>No data found</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>No data to save</source>
        <translation>Keine Daten zum Speichern</translation>
    </message>
    <message>
        <source>File(Zelvo data) was saved</source>
        <translation>Datei (Zelvo-Daten) wurde gespeichert</translation>
    </message>
    <message>
        <source>File(Zelvo style) was saved</source>
        <translation>Datei (Zelvo-Stil) wurde gespeichert</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>The cube is already solved</source>
        <translation>Der Würfel ist schon gelöst</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Gitterindex außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Bereichsüberprüfungsfehler</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb der Grenzen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s)</source>
        <translation>
            <numerusform>Gelöst in %n Zug</numerusform>
            <numerusform>Gelöst in %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n move(s))</source>
        <translation>
            <numerusform>%1 (%n Zug)</numerusform>
            <numerusform>%1 (%n Züge)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::AllSolutionsDialog</name>
    <message>
        <source>All shortest solutions</source>
        <translation>Alle kürzesten Lösungen</translation>
    </message>
    <message>
        <source>1 shortest solution of %1</source>
        <translation>1 kürzeste Lösung mit %1</translation>
    </message>
    <message>
        <source>%1 shortest solutions of %2</source>
        <translation>%1 kürzeste Lösungen mit %2</translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>Nur die ersten %1 sind aufgeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <comment>how long each solution is, in &quot;N shortest solutions of …&quot;</comment>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n move(s))</source>
        <translation>
            <numerusform>(%n Zug)</numerusform>
            <numerusform>(%n Züge)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CoachPanel</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Abstand: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Shortest: %1</source>
        <translation>Kürzeste: %1</translation>
    </message>
    <message>
        <source>Last move: closer</source>
        <translation>Letzter Zug: näher</translation>
    </message>
    <message>
        <source>Last move: farther</source>
        <translation>Letzter Zug: weiter weg</translation>
    </message>
    <message>
        <source>Last move: none</source>
        <translation>Letzter Zug: keiner</translation>
    </message>
    <message>
        <source>Helpful moves: none</source>
        <translation>Hilfreiche Züge: keine</translation>
    </message>
    <message>
        <source>Helpful moves: %1</source>
        <translation>Hilfreiche Züge: %1</translation>
    </message>
    <message>
        <source>Distance %1, closer.</source>
        <translation>Abstand %1, näher.</translation>
    </message>
    <message>
        <source>Distance %1, farther.</source>
        <translation>Abstand %1, weiter weg.</translation>
    </message>
    <message>
        <source>Distance %1.</source>
        <translation>Abstand %1.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s) (shortest %1)</source>
        <translation>
            <numerusform>Gelöst in %n Zug (kürzeste %1)</numerusform>
            <numerusform>Gelöst in %n Zügen (kürzeste %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n move(s), shortest %1.</source>
        <translation>
            <numerusform>Gelöst in %n Zug, kürzeste %1.</numerusform>
            <numerusform>Gelöst in %n Zügen, kürzeste %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CommandLine</name>
    <message>
        <source>Zelvo Cube Simulator: a cube puzzle with six faces of 2x2 stickers.</source>
        <translation>Zelvo Cube Simulator: ein Würfelpuzzle mit sechs Seiten aus 2x2 Aufklebern.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A game (.ZEL move data) to replay, or a colour style file (its first character &quot;z&quot;), opened as &quot;Open Zelvo Data&quot; or &quot;Open Zelvo Style&quot; would open it.</source>
        <translation>Ein Spiel (.ZEL-Zugdaten) zum Nachspielen oder eine Farbstildatei (ihr erstes Zeichen „z“), geöffnet wie mit „Zelvo-Daten öffnen“ oder „Zelvo-Stil öffnen“.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Es kann nur eine Datei geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::CommandSummary</name>
    <message>
        <source>%1: nothing changed.</source>
        <translation>%1: nichts geändert.</translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation>%1 zurückgenommen</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation>%1 wiederholt</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 protokolliert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not logged: the log is full.</source>
        <translation>Nicht protokolliert: das Protokoll ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries undone</source>
        <translation>
            <numerusform>%n Eintrag zurückgenommen</numerusform>
            <numerusform>%n Einträge zurückgenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries removed</source>
        <translation>
            <numerusform>%n Eintrag entfernt</numerusform>
            <numerusform>%n Einträge entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries redone</source>
        <translation>
            <numerusform>%n Eintrag wiederholt</numerusform>
            <numerusform>%n Einträge wiederholt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries logged</source>
        <translation>
            <numerusform>%n Eintrag protokolliert</numerusform>
            <numerusform>%n Einträge protokolliert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) changed.</source>
        <translation>
            <numerusform>%n Feld geändert.</numerusform>
            <numerusform>%n Felder geändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::HelpWindows</name>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Zelvo Cube Simulator</source>
        <translation>Über Zelvo Cube Simulator</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The goal&lt;/h2&gt;&lt;p&gt;Each of the six faces of the cube has four stickers of one colour, numbered 1 to 4. Mix the cube, then bring every sticker back to its place: the start layout, every face one colour with its numbers in order.&lt;/p&gt;&lt;h2&gt;Selecting a cell and turning a ring&lt;/h2&gt;&lt;p&gt;The cross-shaped net on the &quot;Zelvo&quot; page shows all 24 stickers. Click a cell (or move to it with the arrow keys) to make it current; a black frame marks it. Only rows 3 and 4 and columns 3 and 4 of the net can turn: &quot;Shift Lt&quot; and &quot;Shift Rt&quot; move the ring of the current row, &quot;Shift Up&quot; and &quot;Shift Dn&quot; the ring of the current column, by one face. The picture below the pages shows the same cube in three dimensions.&lt;/p&gt;&lt;h2&gt;The move log&lt;/h2&gt;&lt;p&gt;Every move is written to the log beside the net (up to 49 entries). &quot;Undo last&quot; takes the last move back, &quot;Undo all&quot; takes every move back, Redo brings undone moves back, and &quot;clear&quot; empties the log without moving the cube.&lt;/p&gt;&lt;h2&gt;The scrambler&lt;/h2&gt;&lt;p&gt;Type a digit from 1 to 9 into the box beside &quot;Randm(type)&quot;: the cube is reset and mixed by that many groups of random moves.&lt;/p&gt;&lt;h2&gt;Files&lt;/h2&gt;&lt;p&gt;&quot;Save Zelvo Data&quot; writes the log to a .ZEL file, and &quot;Open Zelvo Data&quot; replays one. The face colours are changed on the &quot;Colors&quot; page and saved and opened with &quot;Save Zelvo Style&quot; and &quot;Open Zelvo Style&quot;. &quot;Show Numbers&quot; shows or hides the sticker numbers.&lt;/p&gt;&lt;h2&gt;Practice&lt;/h2&gt;&lt;p&gt;&quot;Random position&quot; and &quot;Random position at distance…&quot; in the Solve menu set a challenge: a mixed cube whose moves are not in the log. The coach beside the picture shows how many moves a shortest solution needs (Distance), the moves you made, the distance you started from, and whether your last move brought the cube closer or farther. &quot;Show helpful moves&quot; lists the moves that bring it one closer; &quot;Hint&quot; plays one; &quot;Solve cube&quot; plays them all; &quot;Show solution&quot; names them.&lt;/p&gt;&lt;h2&gt;Statistics&lt;/h2&gt;&lt;p&gt;Each challenge counts as an attempt at its distance. &quot;Statistics…&quot; shows your attempts, solves, moves over the shortest and times, for unaided and aided solves apart. A solve is unaided when the coach&apos;s distance was hidden and no help was used.&lt;/p&gt;&lt;h2&gt;Keys&lt;/h2&gt;&lt;p&gt;Ctrl with an arrow key turns the current ring; Ctrl+Z undoes, Ctrl+Y redoes. &quot;Keyboard shortcuts&quot; in the Help menu lists every key.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Das Ziel&lt;/h2&gt;&lt;p&gt;Jede der sechs Seiten des Würfels hat vier Aufkleber einer Farbe, nummeriert von 1 bis 4. Mischen Sie den Würfel und bringen Sie dann jeden Aufkleber an seinen Platz zurück: die Startaufstellung, jede Seite einfarbig, ihre Nummern in Reihenfolge.&lt;/p&gt;&lt;h2&gt;Ein Feld wählen und einen Ring drehen&lt;/h2&gt;&lt;p&gt;Das kreuzförmige Netz auf der Seite „Zelvo“ zeigt alle 24 Aufkleber. Klicken Sie ein Feld an (oder gehen Sie mit den Pfeiltasten hin), um es zum aktuellen Feld zu machen; ein schwarzer Rahmen zeigt es. Nur die Zeilen 3 und 4 und die Spalten 3 und 4 des Netzes drehen sich: „Links“ und „Rechts“ bewegen den Ring der aktuellen Zeile, „Hoch“ und „Runter“ den Ring der aktuellen Spalte, um eine Seite. Das Bild unter den Seiten zeigt denselben Würfel dreidimensional.&lt;/p&gt;&lt;h2&gt;Das Zugprotokoll&lt;/h2&gt;&lt;p&gt;Jeder Zug wird im Protokoll neben dem Netz notiert (bis zu 49 Einträge). „Zurück“ nimmt den letzten Zug zurück, „Anfang“ nimmt alle Züge zurück, Wiederholen bringt zurückgenommene Züge wieder, und „Leer“ leert das Protokoll, ohne den Würfel zu bewegen.&lt;/p&gt;&lt;h2&gt;Das Mischen&lt;/h2&gt;&lt;p&gt;Tippen Sie eine Ziffer von 1 bis 9 in das Feld neben „Mischen“: der Würfel wird zurückgesetzt und mit so vielen Gruppen zufälliger Züge gemischt.&lt;/p&gt;&lt;h2&gt;Dateien&lt;/h2&gt;&lt;p&gt;„Zelvo-Daten speichern“ schreibt das Protokoll in eine .ZEL-Datei, „Zelvo-Daten öffnen“ spielt eine ab. Die Farben der Seiten ändern Sie auf der Seite „Farben“; „Zelvo-Stil speichern“ und „Zelvo-Stil öffnen“ speichern und laden sie. „Nummern zeigen“ zeigt oder verbirgt die Nummern der Aufkleber.&lt;/p&gt;&lt;h2&gt;Üben&lt;/h2&gt;&lt;p&gt;„Zufällige Stellung“ und „Zufällige Stellung im Abstand…“ im Menü Lösen stellen eine Aufgabe: einen gemischten Würfel, dessen Züge nicht im Protokoll stehen. Der Trainer neben dem Bild zeigt, wie viele Züge eine kürzeste Lösung braucht (Abstand), Ihre Züge, den Abstand am Anfang und ob Ihr letzter Zug den Würfel näher brachte oder weiter weg. „Hilfreiche Züge zeigen“ nennt die Züge, die ihn einen Zug näher bringen; „Tipp“ spielt einen; „Würfel lösen“ spielt alle; „Lösung zeigen“ nennt sie.&lt;/p&gt;&lt;h2&gt;Statistik&lt;/h2&gt;&lt;p&gt;Jede Aufgabe zählt als Versuch in ihrem Abstand. „Statistik…“ zeigt Ihre Versuche, Lösungen, Züge über der kürzesten Lösung und Zeiten, getrennt für Lösungen ohne und mit Hilfe. Eine Lösung gilt als ohne Hilfe, wenn der Abstand des Trainers verborgen war und keine Hilfe benutzt wurde.&lt;/p&gt;&lt;h2&gt;Tasten&lt;/h2&gt;&lt;p&gt;Strg mit einer Pfeiltaste dreht den aktuellen Ring; Strg+Z nimmt zurück, Strg+Y wiederholt. „Tastenkürzel“ im Menü Hilfe nennt jede Taste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ctrl+Left, Ctrl+Right, Ctrl+Up, Ctrl+Down</source>
        <translation>Strg+Links, Strg+Rechts, Strg+Hoch, Strg+Runter</translation>
    </message>
    <message>
        <source>&quot;Shift Lt&quot;, &quot;Shift Rt&quot;, &quot;Shift Up&quot;, &quot;Shift Dn&quot; on the current cell (first page)</source>
        <translation>„Links“, „Rechts“, „Hoch“, „Runter“ am aktuellen Feld (erste Seite)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>&quot;Undo last&quot;</source>
        <translation>„Zurück“</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+S</source>
        <translation>Strg+O, Strg+S</translation>
    </message>
    <message>
        <source>&quot;Open Zelvo Data&quot;, &quot;Save Zelvo Data&quot;</source>
        <translation>„Zelvo-Daten öffnen“, „Zelvo-Daten speichern“</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+S, Alt+H</source>
        <translation>Alt+D, Alt+B, Alt+L, Alt+H</translation>
    </message>
    <message>
        <source>The File, Edit, Solve and Help menus</source>
        <translation>Die Menüs Datei, Bearbeiten, Lösen und Hilfe</translation>
    </message>
    <message>
        <source>Arrows, Home, End, Page Up, Page Down</source>
        <translation>Pfeile, Pos1, Ende, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Move the current cell in the net</source>
        <translation>Das aktuelle Feld im Netz bewegen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Every control of the page, the shift commands and colour swatches included</source>
        <translation>Jedes Bedienelement der Seite, samt Drehbefehlen und Farbfeldern</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>On a shift command or a colour swatch: what a click does</source>
        <translation>Auf einem Drehbefehl oder Farbfeld: wie ein Klick</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close a dialog or help window</source>
        <translation>Einen Dialog oder ein Hilfefenster schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvo Cube Simulator %1&lt;/h2&gt;&lt;p&gt;A simulator of a cube puzzle with six faces of 2×2 stickers: turn its rings, replay and solve games, and practise with a coach.&lt;/p&gt;&lt;p&gt;Copyright 2026 The Zelvo Cube Simulator developers.&lt;/p&gt;&lt;p&gt;This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvo Cube Simulator %1&lt;/h2&gt;&lt;p&gt;Ein Simulator eines Würfelpuzzles mit sechs Seiten aus 2×2 Aufklebern: drehen Sie seine Ringe, spielen Sie Partien ab, lösen Sie sie und üben Sie mit einem Trainer.&lt;/p&gt;&lt;p&gt;Copyright 2026 The Zelvo Cube Simulator developers.&lt;/p&gt;&lt;p&gt;Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es kommt ohne jede Gewährleistung.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::LogModel</name>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Entry %1: empty</source>
        <translation>Eintrag %1: leer</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::MainWindow</name>
    <message>
        <source>Zelvo Cube Simulator</source>
        <translation>Zelvo Cube Simulator</translation>
    </message>
    <message>
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Cube picture</source>
        <translation>Würfelbild</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Zugprotokoll</translation>
    </message>
    <message>
        <source>Undo last</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Randm(type)</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Shift Dn</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Shift Rt</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Shift Lt</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Click on shift
direction</source>
        <translation>Richtung
anklicken</translation>
    </message>
    <message>
        <source>Label3</source>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Legend, face %1</source>
        <translation>Legende, Seite %1</translation>
    </message>
    <message>
        <source>Face %1 colour</source>
        <translation>Farbe der Seite %1</translation>
    </message>
    <message>
        <source>Opens the colour dialog</source>
        <translation>Öffnet den Farbdialog</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset cube</source>
        <translation>Würfel &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>&amp;Nummern zeigen</translation>
    </message>
    <message>
        <source>&amp;Save Zelvo Data</source>
        <translation>Zelvo-Daten &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Open Zelvo Data</source>
        <translation>Zelvo-Daten ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save Zelvo St&amp;yle</source>
        <translation>Zelvo-Stil spei&amp;chern</translation>
    </message>
    <message>
        <source>Open Zelvo Sty&amp;le</source>
        <translation>Zelvo-Stil &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo last</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo &amp;all</source>
        <translation>Alles zur&amp;ück</translation>
    </message>
    <message>
        <source>&amp;clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>Solve &amp;cube</source>
        <translation>&amp;Würfel lösen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show s&amp;olution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Random position</source>
        <translation>&amp;Zufällige Stellung</translation>
    </message>
    <message>
        <source>Random position at &amp;distance…</source>
        <translation>Zufällige Stellung im &amp;Abstand…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Zelvo Cube Simulator</source>
        <translation>Ü&amp;ber Zelvo Cube Simulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Shift Lt, row %1</source>
        <translation>Links, Zeile %1</translation>
    </message>
    <message>
        <source>Shift Rt, row %1</source>
        <translation>Rechts, Zeile %1</translation>
    </message>
    <message>
        <source>Shift Up, column %1</source>
        <translation>Hoch, Spalte %1</translation>
    </message>
    <message>
        <source>Shift Dn, column %1</source>
        <translation>Runter, Spalte %1</translation>
    </message>
    <message>
        <source>Reset cube</source>
        <translation>Würfel zurücksetzen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Scramble %1</source>
        <translation>Mischen %1</translation>
    </message>
    <message>
        <source>Open Zelvo Data</source>
        <translation>Zelvo-Daten öffnen</translation>
    </message>
    <message>
        <source>Solve cube</source>
        <translation>Würfel lösen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Random position</source>
        <translation>Zufällige Stellung</translation>
    </message>
    <message>
        <source>Moves from the start (1 to %1):</source>
        <translation>Züge vom Start (1 bis %1):</translation>
    </message>
    <message>
        <source>Random position at distance %1</source>
        <translation>Zufällige Stellung im Abstand %1</translation>
    </message>
    <message>
        <source>You can change colors of each Zelvo surface. Click on each square to change color</source>
        <translation>Sie können die Farbe jeder Zelvo-Seite ändern. Klicken Sie dazu auf ein Quadrat</translation>
    </message>
    <message>
        <source>Co&amp;ach</source>
        <translation>T&amp;rainer</translation>
    </message>
    <message>
        <source>Show hel&amp;pful moves</source>
        <translation>&amp;Hilfreiche Züge zeigen</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::NetView</name>
    <message>
        <source>Cube net</source>
        <translation>Würfelnetz</translation>
    </message>
    <message>
        <source>Arrow keys move the current cell</source>
        <translation>Pfeiltasten bewegen das aktuelle Feld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbern</translation>
    </message>
    <message>
        <source>outside the net</source>
        <translation>außerhalb des Netzes</translation>
    </message>
    <message>
        <source>, current</source>
        <translation>, aktuell</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::OpenFile</name>
    <message>
        <source>Only a file on this computer can be opened: %1</source>
        <translation>Nur eine Datei auf diesem Computer kann geöffnet werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder. Only .ZEL files can be opened.</source>
        <translation>„%1“ ist ein Ordner. Nur .ZEL-Dateien können geöffnet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a .ZEL file. Only .ZEL files can be opened.</source>
        <translation>„%1“ ist keine .ZEL-Datei. Nur .ZEL-Dateien können geöffnet werden.</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %n file(s) were dropped.</source>
        <translation>
            <numerusform>Bitte nur eine Datei ablegen: %n Datei wurde abgelegt.</numerusform>
            <numerusform>Bitte nur eine Datei ablegen: %n Dateien wurden abgelegt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvo::ui::Practice</name>
    <message>
        <source>All &amp;shortest solutions…</source>
        <translation>Alle &amp;kürzesten Lösungen…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>Clear all statistics?</source>
        <translation>Die ganze Statistik löschen?</translation>
    </message>
    <message>
        <source>Timer stopped at %1.</source>
        <translation>Zeitmessung angehalten bei %1.</translation>
    </message>
    <message>
        <source>Timer started.</source>
        <translation>Zeitmessung gestartet.</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::QtPrompts</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.
Do you want to create it?</source>
        <translation>%1 ist ein Verweis auf %2, das nicht existiert.
Möchten Sie es erstellen?</translation>
    </message>
    <message>
        <source>%1 already exists (a link to %2).
Do you want to replace it?</source>
        <translation>%1 existiert bereits (ein Verweis auf %2).
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Zelvo files (*.ZEL)</source>
        <translation>Zelvo-Dateien (*.ZEL)</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::StatisticsChart</name>
    <message>
        <source>Mean moves over the shortest, by distance</source>
        <translation>Mittlere Züge über der kürzesten Lösung, nach Abstand</translation>
    </message>
    <message>
        <source>A bar chart of the table&apos;s mean moves over the shortest</source>
        <translation>Ein Balkendiagramm der mittleren Züge über der kürzesten Lösung aus der Tabelle</translation>
    </message>
    <message>
        <source>no solve</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>unaided</source>
        <translation>ohne Hilfe</translation>
    </message>
    <message>
        <source>aided</source>
        <translation>mit Hilfe</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics by distance</source>
        <translation>Statistik nach Abstand</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Unaided</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Aided</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>%1
attempts</source>
        <translation>%1
Versuche</translation>
    </message>
    <message>
        <source>%1
solves</source>
        <translation>%1
Lösungen</translation>
    </message>
    <message>
        <source>%1
best moves
over shortest</source>
        <translation>%1
beste Züge
über kürzester</translation>
    </message>
    <message>
        <source>%1
mean moves
over shortest</source>
        <translation>%1
mittlere Züge
über kürzester</translation>
    </message>
    <message>
        <source>%1
best time</source>
        <translation>%1
beste Zeit</translation>
    </message>
    <message>
        <source>%1
mean time</source>
        <translation>%1
mittlere Zeit</translation>
    </message>
    <message>
        <source>No challenge has been tried yet.</source>
        <translation>Noch keine Aufgabe versucht.</translation>
    </message>
    <message>
        <source>C&amp;lear statistics</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>zelvo::ui::TimerLine</name>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
</context>
</TS>
