<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>ColorWheelTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KBD00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App path：/usr/bin/example-program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile file could not be read: it was kept aside and a new one was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUC,01,KB,ZQ,KBD28,V1.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListItem</name>
    <message>
        <source>DHomeDeviceListItem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListWidget</name>
    <message>
        <source>DHomeDeviceListWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/* themed at run time */</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#frame_Bg{
border: none;
border:1px solid rgb(20, 20, 20);
background-color: rgb(30, 30, 30);
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/zelvikLogo.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZELVIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/leftTopLogo.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/settingDef.png);}
QPushButton:hover{border-image: url(:/images/mainpage/settingSel.png);}
QPushButton:pressed{border-image: url(:/images/mainpage/settingSel.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/minWindowDef.png);}
QPushButton:hover{border-image: url(:/images/mainpage/minWindowSel.png);}
QPushButton:pressed{border-image: url(:/images/mainpage/minWindowSel.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/maxWindowDef.png);}
QPushButton:hover{border-image: url(:/images/mainpage/maxWindowSel.png);}
QPushButton:pressed{border-image: url(:/images/mainpage/maxWindowSel.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}
QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}
QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한영</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>DTipInfoDia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>プログラムがクラッシュしました</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>前回プログラムが異常終了しました。申し訳ありません。</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keyboardImagePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Volume Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>??</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
