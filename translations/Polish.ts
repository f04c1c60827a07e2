<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>Dodaj bieżący kolor jako własną próbkę %1</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>Kierunek w prawo</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Kierunek w lewo</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Kierunek w dół</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Kierunek w górę</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>Ikona pełnego koloru</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Wartość niebieska</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Wartość zielona</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Wartość czerwona</translation>
    </message>
    <message>
        <source>ColorWheelTool</source>
        <translation>ColorWheelTool</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Pełny kolor</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Kolor górny</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Kolor dolny</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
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
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Na zewnątrz</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Przeciwnie do ruchu wskazówek zegara</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>Powiązanie:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>Zdarzenie klawisza</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>Zdarzenie myszy</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Naciśnięcie</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Zwolnienie</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>Usuń zdarzenie</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Assign profile</source>
        <translation>Przypisz profil</translation>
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
        <source>There is no profile to switch to</source>
        <translation>Brak profilu, na który można przełączyć</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Profil usunięty</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Ten profil został usunięty</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Przypisz klawisz</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Przypisać do jakiego klawisza?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rolka w górę</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rolka w dół</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Boczny przycisk Dalej</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Boczny przycisk Wstecz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nie dodano własnych funkcji</translation>
    </message>
</context>
<context>
    <name>DCustomEventWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Profil usunięty</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Makro usunięte</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>KBD00</source>
        <translation>KBD00</translation>
    </message>
</context>
<context>
    <name>profileArea</name>
    <message>
        <source>App path：/usr/bin/example-program</source>
        <translation>Ścieżka aplikacji: /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importuj profil</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Powiąż profil z programem</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Grupa profili </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>keyFunctionArea</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Close key settings</source>
        <translation>Zamknij ustawienia klawisza</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Światło boczne</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto kręgi</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Prążki</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fajerwerki</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>Zamknij ustawienia podświetlenia</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>Operacje na profilu</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>Tryb aplikacji</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Edytor pamięci</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Warstwa domyślna</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Warstwa FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Ustaw FN1</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>O trybach pracy</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>Opcje profilu</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Opcje układu</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie niepodłączone</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto kręgi</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Prążki</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fajerwerki</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nazwa klawiatury</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Efekt podświetlenia</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Lista własna</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Ustawienia DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Najpierw otwórz urządzenie HID!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Aktywny jest tryb pamięci wbudowanej – najpierw go opuść</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Oddech</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Migotanie</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Wąż</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kręgi</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Szybka reakcja</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktywny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Zderzenie</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Własny %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>Nie można wczytać urządzenia: jego nazwa lub numer seryjny są nieużyteczne</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>Nie udało się utworzyć folderu profili urządzenia</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>Nie udało się zapisać pliku profilu urządzenia</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Najpierw wybierz klawisz!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operacja udana</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Zastosowano efekt podświetlenia</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Włączono podświetlenie</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Wyłączono podświetlenie</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>Tej nazwy profilu nie można użyć jako nazwy pliku</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Nie udało się wyeksportować profilu</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Wyeksportowano profil</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musi pozostać co najmniej jeden profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Usunięto profil</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Zresetować bieżący profil?</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Zresetowano bieżący profil</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Nazwa własnego podświetlenia nie może być pusta</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać nazwy własnego podświetlenia: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać używanego własnego podświetlenia: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać synchronizacji podświetlenia: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać próbki koloru: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Zmieniono nazwę własnego podświetlenia</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Osiągnięto maksymalną liczbę profili</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Dodano profil</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Nie udało się dodać profilu</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otwórz plik profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Pliki profili (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Najpierw wybierz plik do importu</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nie udało się zaimportować profilu</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Zaimportowano profil</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>Nazwa profilu nie może być pusta</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Nie udało się zmienić informacji o profilu</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Zmieniono informacje o profilu</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>Mysz wciąż odbiera przypisanie przycisku: zapisz ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>Zapisano, ale mysz zachowuje ostatnią funkcję przycisku Cykl DPI</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>Makro ma ponad 50 zdarzeń: mysz mieści najwyżej 50</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>Nie można wysłać funkcji tego przycisku do myszy: jego ustawień nie da się odczytać</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>Nie udało się wysłać funkcji przycisku do myszy</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>Brak wyjścia dźwięku do nasłuchu: Rytm muzyki wymaga działającego serwera dźwięku</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Cykl DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Dalej_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Wstecz_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Dalej_P</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Wstecz_P</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Odtwórz wiele razy</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Odtwarzanie ciągłe wł./wył.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Odtwarzaj, gdy klawisz jest wciśnięty</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Przycisk Snajper</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>Nie udało się zapisać funkcji klawisza: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Nie udało się zresetować bieżącego profilu</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Urządzenie nie obsługuje pamięci wbudowanej</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Nie udało się utworzyć nowej konfiguracji</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Utworzono nową konfigurację</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>Plik nie zawiera profilu pamięci wbudowanej</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Musi pozostać co najmniej jedna konfiguracja</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Usunięto konfigurację</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Przywrócono konfigurację</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Nazwa konfiguracji nie może być pusta</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>Ta nazwa konfiguracji jest już używana</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Nie udało się zmienić nazwy konfiguracji</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Zmieniono nazwę konfiguracji</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Zastosowano szybką konfigurację</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Wyczyszczono warstwę</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Wyczyszczono klawisz</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>Nie można odczytać warstwy domyślnej tej konfiguracji: nic nie zostało wysłane</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>Nie można odczytać warstwy FN1 tej konfiguracji: nic nie zostało wysłane</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>Na klawiaturze makro może odtwarzać najwyżej %1 klawiszy, a ta konfiguracja ma %2: nic nie zostało wysłane</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>Nie można odczytać makra klawisza %1: nic nie zostało wysłane</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>Nie można odczytać funkcji klawisza %1: nic nie zostało wysłane</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Zapis rozpoczęty</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Nie udało się wysłać konfiguracji, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Przywrócono ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Nie udało się przywrócić ustawień fabrycznych</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Wysłano konfigurację</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Zapis zakończony</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Wysyłanie do pamięci [błąd]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Ustawiono klawisz FN</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Ustawiono klawisz FN1</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Czy zachować ustawienie klawisza FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Czy zachować ustawienie klawisza FN1?</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać efektu świetlnego: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>Nie udało się przywrócić konfiguracji</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>Nie można zapisać układu: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>Nie można przygotować konfiguracji pamięci wbudowanej: nie można zapisać plików w %1. Zwolnij miejsce i ponownie otwórz edytor pamięci wbudowanej</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>Poczekaj, aż zakończy się pobieranie do %1</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>Poczekaj, aż zakończy się przywracanie %1</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>Nie udało się zapisać częstotliwości odpytywania: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>Nie udało się wysłać przycisków profilu do myszy</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>Częstotliwość odpytywania tego profilu była poza zakresem: używane jest 500 Hz</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>Nie można zapisać profilu %1: %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>Zapisano, ale druga warstwa nadal ma ten klawisz jako FN1: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Nie udało się usunąć konfiguracji</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>Konfigurację usunięto, ale nie można usunąć jej klawiszy z plików pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>Nie można wyczyścić warstwy: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>Nie można ustawić klawisza FN1: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>Nie można wyczyścić klawisza: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>Nie udało się przywrócić ustawień fabrycznych: nie można zapisać plików pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>Profil, na który przełącza ten klawisz, został usunięty</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Ten profil został usunięty</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>Usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>Te klawisze przełączają na ten profil i wrócą do ustawień domyślnych: %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Nie udało się usunąć profilu</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>Włącz lub wyłącz podświetlenie</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Niektóre wartości podświetlenia tego profilu były poza zakresem: użyto najbliższych obsługiwanych przez mysz</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>Profile pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>Nie udało się zapisać poprawionych wartości podświetlenia: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>Urządzenie %1 zostało odłączone</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>Nie można zapisać wybranej konfiguracji: nie można zapisać pliku pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>Nie udało się wysłać profilu do %1: urządzenie nie jest otwarte</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>Nie można zapisać zmiany profilu urządzenia %1: nie można zapisać jego pliku profilu</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>Profil usunięto, ale nie można zresetować klawiszy pamięci wbudowanej, które na niego przełączają: nie można zapisać plików pamięci wbudowanej</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>Nie udało się wysłać przycisków profilu do %1</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>Nie można zaktualizować kopii makra %1 w profilu: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>Nie można zapisać efektu świetlnego urządzenia %1: nie można zapisać jego pliku profilu</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>Nie można zapisać funkcji klawisza urządzenia %1: nie można zapisać jego pliku profilu</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>Nie można zresetować profilu urządzenia %1: nie można zapisać jego pliku profilu</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>Nie można wysłać resetu do urządzenia %1: nie jest otwarte</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>Nie można wysłać ustawienia do urządzenia %1: nie jest otwarte</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>Nie można zapisać częstotliwości odpytywania urządzenia %1: nie można zapisać jego pliku profilu</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>Nie udało się wysłać funkcji przycisku do %1</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>Nie udało się pobrać konfiguracji do %1</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>Nie udało się przywrócić ustawień fabrycznych %1</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>Nie udało się zapisać poziomu DPI %1: nie udało się zapisać jego pliku profilu</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>DDpiConfigListItem</source>
        <translation>DDpiConfigListItem</translation>
    </message>
    <message>
        <source>Sniper</source>
        <translation>Snajper</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>22000</source>
        <translation>22000</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>X/Y:</source>
        <translation>X/Y:</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>Poziom DPI %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>Poziom DPI %1 w cyklu przycisku DPI</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>Poziom DPI %1 w użyciu</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation>DFirwareInfoItem</translation>
    </message>
    <message>
        <source>NUC,01,KB,ZQ,KBD28,V1.0.0</source>
        <translation>NUC,01,KB,ZQ,KBD28,V1.0.0</translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation>Mar 26 2020,20:50:50</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Model: %1 (%2)</source>
        <translation>Model: %1 (%2)</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Wersja firmware: %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>Data kompilacji: nieznana</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>Data kompilacji: %1</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Info o firmware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListItem</name>
    <message>
        <source>DHomeDeviceListItem</source>
        <translation>DHomeDeviceListItem</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>Moja klawiatura</translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListWidget</name>
    <message>
        <source>DHomeDeviceListWidget</source>
        <translation>DHomeDeviceListWidget</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie niepodłączone</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Naciśnij klawisz?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Disable Key</source>
        <translation>Wyłącz klawisz</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select app</source>
        <translation>Wybierz app</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>Ścieżka aplikacji: /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Wybierz aplikację</translation>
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
        <source>The program no longer exists: %1</source>
        <translation>Program już nie istnieje: %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Wybierz program</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Wpisz tekst ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Powiązanie</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Tryb odtwarzania</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Odtwórz wiele razy</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Odtwarzanie ciągłe wł./wył.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Odtwarzaj, gdy klawisz jest wciśnięty</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Przypisz makro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Liczba powtórzeń 1,2,3...</translation>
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
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>Nie ma jeszcze makr: najpierw nagraj makro na stronie Makro</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>Wybierz makro</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Makro usunięte</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>To makro zostało usunięte</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Makro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Przypisanie</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>Mysz wybranego zdarzenia</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>Klawiatura wybranego zdarzenia</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>Mysz do wstawienia</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>Klawiatura do wstawienia</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Grupa makr </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nagraj opóźnienia</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Domyślne opóźnienie</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Keys and clicks are recorded while one of this program&apos;s windows has the focus</source>
        <translation>Klawisze i kliknięcia są nagrywane, gdy aktywne jest jedno z okien tego programu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Nagrywanie makra</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Nagranie jest puste</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Wstaw makro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Wstaw zdarzenie po</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Wstaw zdarzenie przed</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Wpisz opóźnienie</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>Nie udało się zapisać pliku makr</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>Nie można odczytać pliku makr: odłożono go na bok i utworzono nowy</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Nie udało się dodać makra</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Dodano makro</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Nazwa makra nie może być pusta</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Zmieniono nazwę makra</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>Nie udało się zmienić nazwy makra</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Nie udało się usunąć makra</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Usunięto makro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Najpierw wybierz makro</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Najpierw wybierz pozycję</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Osiągnięto limit nagranych zdarzeń</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Nie udało się wstawić</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Wstawiono</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>Opóźnienie musi być liczbą od 0 do 65535</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>Wybierz przycisk myszy</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>Nie udało się zmienić</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Zmieniono</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Nie udało się wyczyścić nagrania makra</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Wyczyszczono nagranie makra</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Nie udało się przenieść</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>Najpierw zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Nie udało się wyeksportować makra</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Wyeksportowano makro</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otwórz plik makr</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Pliki makr (*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>Wybrany plik już nie istnieje</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>Wybrany plik nie jest plikiem makr</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>Wybrany plik nie zawiera makra</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>Makro zawiera ponad %1 zdarzeń i nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Nie udało się zaimportować makra</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>Zaimportowano makro; pominięte nieużyteczne zdarzenia: %n</numerusform>
            <numerusform>Zaimportowano makro; pominięte nieużyteczne zdarzenia: %n</numerusform>
            <numerusform>Zaimportowano makro; pominięte nieużyteczne zdarzenia: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>Importowanie pliku makra: %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Zaimportowano makro</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Zatrzymaj nagrywanie makra</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Rozpocznij nagrywanie makra</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>Nie udało się zapisać nagranych zdarzeń</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>Usunąć makro „%1”?</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>Te klawisze odtwarzają to makro i wrócą do ustawień domyślnych: %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>Usunąć zdarzenie „%1”?</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importuj makro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Nowe makro</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>Domyślne opóźnienie w ms</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>Wyczyść zdarzenia</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Całkowity czas</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>Opóźnienie w ms</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>ZELVIK</source>
        <translation>ZELVIK</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>START</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>URZĄDZENIE</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MAKRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>POWIĄZANIA</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ma&amp;ksymalizuj</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>urządzenia nie ma na liście urządzeń do aktualizacji</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>urządzenie nie jest już podłączone</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>urządzenie nie podało jeszcze swojego numeru seryjnego</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>brak obrazu firmware dla tego urządzenia</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>obraz firmware jest uszkodzony</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>obraz firmware nie jest przeznaczony dla tego urządzenia</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>wykryto kilka bootloaderów, a gniazdo USB klawiatury jest nieznane</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>nie można rozróżnić dwóch bootloaderów w gnieździe USB klawiatury</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>trwa już inna aktualizacja</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>bootloader urządzenia zniknął; podłącz urządzenie ponownie</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>nie udało się przełączyć urządzenia w tryb bootloadera</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>urządzenie nie przeszło w tryb bootloadera</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>urządzenie nie powróciło z nowym firmware</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>urządzenie powróciło z wersją %1</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>Trwa aktualizacja firmware. Jeśli program zostanie teraz zamknięty, urządzenie może zostać bez działającego firmware. Mimo to zakończyć?</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>program jest zamykany</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>Nie można skonfigurować autostartu; jest wyłączony</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>%1 nie zawiera informacji o firmware</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1 jest przeznaczony dla innego modelu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. Drugie uruchomienie programu nie zostałoby wykryte. Ten folder musi należeć do Ciebie i być dostępny tylko dla Ciebie (chmod 700) albo zostać usunięty; następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>%1 nie podaje, jakim jest urządzeniem, i nie jest używane. Podłącz je ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>Nie można otworzyć %1, więc nie jest używane. Podłącz je ponownie, aby spróbować jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Przycisk myszy</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Boczny przycisk Wstecz</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Boczny przycisk Dalej</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rolka w dół</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rolka w górę</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Przycisk Snajper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>DMouseLightPage</source>
        <translation>DMouseLightPage</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Obwódka</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolka</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>Podświetlenie rolki podąża za obwódką</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>Podświetlenie logo podąża za obwódką</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>Nie można zapisać powiązania podświetlenia: nie można zapisać pliku profilu</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>DMousePage</source>
        <translation>DMousePage</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Cykl DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Dalej_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Wstecz_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Dalej_P</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Wstecz_P</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Odtwórz wiele razy</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Odtwarzanie ciągłe wł./wył.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Odtwarzaj, gdy klawisz jest wciśnięty</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Przycisk Snajper</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>Ustawiany na %1: ten przycisk robi to samo co %1</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>DMousePerformanceView</source>
        <translation>DMousePerformanceView</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Właściwości myszy:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Resetuj bieżący profil</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>Ustawienia myszy pulpitu</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>Nie udało się otworzyć ustawień myszy tego pulpitu</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Częstotliwość odpytywania</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>DOnboardPage</source>
        <translation>DOnboardPage</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Gdy blokada Win jest wł.:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Wyłącz klawisz Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Wyłącz Alt+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Wyłącz Shift+Tab</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Wyłącz Alt+Tab</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Resetuj bieżący profil</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>Właściwości klawiatury</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>Nie udało się zapisać przełączników w pliku profilu</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>Nie znaleziono ustawień klawiatury tego pulpitu</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Uruchamiaj przy starcie systemu (zminimalizowany)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Sprawdź aktualizacje firmware</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Łącze Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation>Copyright (C) Zelvik. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation>V_2020.03.17.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nie znaleziono urządzeń do aktualizacji</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Zapisano ustawienie</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>Nie można wczytać tego języka: brak pliku tłumaczenia lub jest on uszkodzony</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>Ta wersja programu nie zawiera obrazów firmware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>Nie zapisano „%1”: nie można zapisać pliku ustawień</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>Nie ustawiono „%1”: nazwa folderu programu zawiera znaki, których wpis autostartu nie może zawierać</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>Nie zapisano „%1”: nie można zapisać wpisu autostartu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>Nie zapisano „%1”: nie można usunąć wpisu autostartu</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
    <message>
        <source>Soft keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>DTipInfoDia</source>
        <translation>DTipInfoDia</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Czy zapisać bieżący tryb podświetlenia w urządzeniu?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>DUpdateFirmwareDia</source>
        <translation>DUpdateFirmwareDia</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Podczas aktualizacji firmware nie odłączaj urządzenia!</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Aktualizacja nieudana</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Zaktualizowano</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>Plik %1 był uszkodzony i został zachowany jako %2; użyto ustawień domyślnych</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>DmouseConfigView</source>
        <translation>DmouseConfigView</translation>
    </message>
    <message>
        <source>Enable X/Y</source>
        <translation>Włącz X/Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Rozdzielczość X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Rozdzielczość Y</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Niektóre wartości DPI tego profilu były poza zakresem: używane są najbliższe, które mysz przyjmuje</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>Nie udało się zapisać poziomu DPI: nie można zapisać pliku profilu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>Nie udało się zapisać używanego poziomu DPI: nie można zapisać pliku profilu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>Programy i aktywatory (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>Awaria programu</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Program uległ ostatnio awarii. Przepraszamy!</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Kor./Ang.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>UpdateFirmwareInfoItem</source>
        <translation>UpdateFirmwareInfoItem</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Nazwa domyślna</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Obecna wersja:</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nowa wersja:</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>Oczekiwanie na bootloader...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>Oczekiwanie na powrót klawiatury...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>Usuń kolor</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>urządzenie zostało odłączone podczas aktualizacji</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>bootloader odrzucił blok %1 z %2</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>bootloader odrzucił blok</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>bootloader przestał odpowiadać przy bloku %1 z %2</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>bootloader przestał odpowiadać</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>nie udało się wysłać bloku do bootloadera</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>nie udało się otworzyć bootloadera</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>aktualizacja została anulowana</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>bootloader nie przyjął obrazu</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1 (prób: %2)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>nieprawidłowa suma kontrolna</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>nieprawidłowa suma kontrolna w wierszu %1</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>obraz jest większy niż pamięć układu</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>wiersz %1 wykracza poza pamięć układu</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>plik nie jest prawidłowym obrazem (%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>plik nie jest prawidłowym obrazem: %1 w wierszu %2</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>%1 lewy</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>%1 prawy</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1, przypisany do %2</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1, wyłączony</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>keyBindingReferences</name>
    <message>
        <source>%1, on-board default layer</source>
        <translation>%1, warstwa domyślna pamięci wbudowanej</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1, warstwa FN1 pamięci wbudowanej</translation>
    </message>
</context>
<context>
    <name>keyBindingText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>once</source>
        <translation>raz</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n raz</numerusform>
            <numerusform>%n razy</numerusform>
            <numerusform>%n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>wł./wył.</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>podczas przytrzymania</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Przypisanie</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>keyboardImagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Nieprzypisywalny</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>Światło %1</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>onboardExplainDia</source>
        <translation>onboardExplainDia</translation>
    </message>
    <message>
        <source>APP mode:</source>
        <translation>Tryb aplikacji:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;W trybie aplikacji własne przypisania klawiszy działają tylko wtedy, gdy aplikacja jest otwarta. Można je zapisać wyłącznie na komputerze – nie można ich wysłać do klawiatury.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Edytor pamięci:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>W trybie edycji pamięci wbudowanej interaktywne efekty podświetlenia są niedostępne.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Własne przypisania klawiszy można wysłać do klawiatury i w niej zapisać. Pamięć dzieli się na dwie warstwy: warstwę domyślną i warstwę FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Warstwa domyślna:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Naciśnij sam klawisz, aby wysłać kod.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Warstwa FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Wybierz klawisz i ustaw go jako FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. Wyślij kod w kombinacji z własnym klawiszem FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Warstwy:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Warstwa domyślna.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Warstwa FN – fabryczne funkcje FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Warstwa FN1 – można ją dostosować.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>Pobieranie %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>Przywracanie %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>%1 odłączono; pobieranie nie zostało ukończone</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>%1 odłączono; przywracanie nie zostało ukończone</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Nieprzypisywalny</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>onboardProfileMenuToolWidget</source>
        <translation>onboardProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Dvorak</source>
        <translation>Dvorak</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>Wyczyść warstwę</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>profileListItem</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profil01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>Ustawienie języka było nieprawidłowe; używany jest angielski</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>Brak tłumaczenia wybranego języka; używany jest angielski</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>Ustawienie motywu było nieprawidłowe; używany jest motyw Ciemny</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>Próbka %1</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>Własna próbka %1, %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>Najpierw wpisz tekst, który klawisz ma wpisywać</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 znaków</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>Tekst może mieć najwyżej %1 znaków: pominięto %2 ponad limit</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>Wynik aktualizacji</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>Aktualizacja zakończona: urządzenie ma teraz wersję %1</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Aktualizacja nieudana</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Aktualizacja nieudana: %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>Przyjmuje następny naciśnięty klawisz. Escape opuszcza pole.</translation>
    </message>
</context>
</TS>
