<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>Add the current colour as custom swatch %1</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>Direction right</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direction left</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Direction down</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Direction up</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>Full color icon</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Red value</translation>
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
        <translation>Full color</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Top Color</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Bottom Color</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Anticlockwise</translation>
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
        <translation>Binding:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Center Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>Key event</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>Mouse event</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>Delete event</translation>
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
        <translation>Assign profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There is no profile to switch to</source>
        <translation>There is no profile to switch to</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Profile deleted</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>Please choose a profile</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>This profile was deleted</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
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
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Remap to which key?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Prev track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Mouse Left</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mouse Center</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mouse Right</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Mouse left side key-Go</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Mouse left side key-Back</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Open my computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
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
        <translation>No custom features added</translation>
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
        <translation>Profile deleted</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Macro deleted</translation>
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
        <translation>Product</translation>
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
        <translation>App path: /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Link profile to program</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Profile Group </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profile Name</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Select application</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <translation>Close key settings</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Side Light</translation>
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
        <translation>Auto Ripple</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Striation</translation>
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
        <translation>Cross</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Musical Rhythm</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>Close light settings</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>Profile 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>Profile operations</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>APP mode</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Onboard Editor</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Default layer</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 layer</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Set FN1</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Log infomsg</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>About the work modes</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>Profile options</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Layout options</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profile 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Key Custom</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Light Setting</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto Ripple</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Striation</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Musical Rhythm</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Keyboard Name</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Light Synchronize</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Lighting Effect</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Custom List</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>DPI Config</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Soft Keyboard</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Please open hid first!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Currently in On-board mode, please exit first</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Remap key</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Key combination</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch profile</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Breath</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Twinkle</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Speed Respond</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactive</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Custom %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>This device cannot be loaded: its name or serial number is not usable</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>The device&apos;s profile folder could not be created</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>The device&apos;s profile file could not be written</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Please select one Key first!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operate successful</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Set light effect successfully</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Open light successful</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Close light successful</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Save directory</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please select save directory first</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>The profile name can&apos;t be used as a file name</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Export profile failed</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Export profile successful</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Need keep at least one profile</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Delete profile successful</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Whether to reset the current profile?</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Reset the current profile successful</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Custom light name can&apos;t be empty</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>The custom light name could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>The custom light in use could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>Light Synchronize could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>The colour swatch could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Modify custom light name successful</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>The number of profile has reached the maximum</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Add profile successful</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Add profile failed</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Open profile file</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profile files(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Please select import file first</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Import profile failed</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Import profile successful</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>The profile name cannot be empty</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Modify profile info failed</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Modify profile info successful</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>The mouse is still receiving a button: save again when it has finished</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>The macro has more than 50 events: the mouse holds at most 50</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>This button&apos;s function cannot be sent to the mouse: its settings are not readable</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>The button&apos;s function could not be sent to the mouse</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>No sound output to listen to: Musical Rhythm needs a running sound server</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Dpi Loop</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Forward_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Backward_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Center Click</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Forward_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Backward_R</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Mouse Left</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mouse Center</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mouse Right</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Prev track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>The key function could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Reset the current profile failed</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>The device is not support On-board</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Create new config failed</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Create new config successful</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>The file holds no on-board profile</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Need keep at least one config</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Delete config successful</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Restore config successful</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Config name can&apos;t be empty</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>The config name is already used</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Modify config name failed</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Modify config name successful</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Fast config successful</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Clean layer successful</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Empty the key successful</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>The default layer of this config cannot be read: nothing was downloaded</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>The FN1 layer of this config cannot be read: nothing was downloaded</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>The macro of key %1 cannot be read: nothing was downloaded</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>The function of key %1 cannot be read: nothing was downloaded</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Write Start</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Download config failed, Please try again</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Restore the factory settings successful</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Restore the factory settings failed</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Download config successful</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Write Over</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Onboard Download [Failed]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Whether to restore the factory settings?</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Set FN key successful</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Set FN1 key successful</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Do you want to keep the FN key setting?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Do you want to keep the FN1 key setting?</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>The light effect could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>Restore config failed</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>The layout could not be saved: the on-board file could not be written</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>Wait until the download to %1 has finished</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>Wait until the factory reset of %1 has finished</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>The polling rate could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>The profile&apos;s buttons could not be sent to the mouse</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>The polling rate of this profile was out of range: 500 Hz is used</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>Profile %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>the profile file could not be written</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>Saved, but the other layer still has this key as FN1: the on-board file could not be written</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Delete config failed</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>The config was deleted, but its keys could not be removed from the on-board files</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>The layer could not be cleaned: the on-board file could not be written</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>The FN1 key could not be set: the on-board file could not be written</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>The key could not be emptied: the on-board file could not be written</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>Restore the factory settings failed: the on-board files could not be written</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>The profile this key switches to was deleted</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>This profile was deleted</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>Whether to delete the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>These keys switch to it and go back to their default: %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Delete profile failed</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>Lights on or off</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Some light values of this profile were out of range: the nearest the mouse takes are used</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>On-board profiles</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>The corrected light values could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>%1 was disconnected</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>The config chosen could not be saved: the on-board file could not be written</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>The profile could not be sent to %1: it is not open</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>The profile switch of %1 could not be saved: its profile file could not be written</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>The profile&apos;s buttons could not be sent to %1</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>The light effect of %1 could not be saved: its profile file could not be written</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>The key function of %1 could not be saved: its profile file could not be written</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>The profile of %1 could not be reset: its profile file could not be written</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>The reset could not be sent to %1: it is not open</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>The setting could not be sent to %1: it is not open</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>The polling rate of %1 could not be saved: its profile file could not be written</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>The button&apos;s function could not be sent to %1</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>The config could not be downloaded to %1</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>The factory settings of %1 could not be restored</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>The DPI level of %1 could not be saved: its profile file could not be written</translation>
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
        <translation>Sniper</translation>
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
        <translation>DPI level %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>DPI level %1 in the DPI button&apos;s cycle</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>DPI level %1 in use</translation>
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
        <translation>Firmware version: %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>Build date: unknown</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>Build date: %1</translation>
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
        <translation>Firmware Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Product</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>My Keyboard Name</translation>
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
        <translation>Device not connected</translation>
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
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Open my computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Key combination</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Enter a key?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Disable Key</translation>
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
        <translation>Cancel</translation>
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
        <translation>Select app</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>App path: /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Select application</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The program no longer exists: %1</source>
        <translation>The program no longer exists: %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Select exe</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Enter text ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Linkage</translation>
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
        <translation>Login</translation>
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
        <translation>Play Type</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Assign Macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Play Number</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Play Number 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>There is no macro yet: record one on the macro page first</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>Please choose a macro</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Macro deleted</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>This macro was deleted</translation>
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
        <translation>Macro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Binding</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>Mouse Event of the chosen event</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>Keyboard Event of the chosen event</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>Mouse Event to insert</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>Keyboard Event to insert</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Macro Group </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Delay setting</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Recording delay</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>No delay</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Default delay</translation>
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
        <translation>Keys and clicks are recorded while one of this program&apos;s windows has the focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Macro record</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Record is empty</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Insert Macro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insert event after</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insert event before</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Keyboard Event</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mouse Event</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Please enter a key</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Center Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Please enter delay number</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Press Key</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>The macro file could not be written</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>The macro file could not be read: it was kept aside and a new one was made</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Add macro failed</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Add macro successful</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Macro name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Modify macro name successful</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>Modify macro name failed</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Delete macro failed</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Delete macro successful</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Please select a macro first</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Please select a specific location first</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>The record of events has reached the limit</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Insert failed</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Insert successful</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>The delay must be a number from 0 to 65535</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>Please select a mouse button</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>Modify failed</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modify successful</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Clear record macro failed</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Clear record macro successful</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Move failed</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>Stop recording first</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Save directory</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please select save directory first</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Export macro failed</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Export macro successful</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Open macro file</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Macro files(*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>The chosen file is no longer there</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>The chosen file is not a macro file</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>The chosen file holds no macro</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>The macro holds more than %1 events and is not imported</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Import macro failed</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>Import macro successful; %n event could not be used and was left out</numerusform>
            <numerusform>Import macro successful; %n events could not be used and were left out</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>Importing the macro file: %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Import macro successful</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Stop record macro</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Start record macro</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>The recorded events could not be saved</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>Whether to delete the macro &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>These keys play it and go back to their default: %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>Whether to delete the event &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Import macro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>New macro</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>Default delay in ms</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>Clear the events</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>Delay in ms</translation>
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
        <translation>HOME</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>LINKAGE</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimize(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximize(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Revert(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Quit(&amp;Q)</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>the device is not in the list of upgradeable devices</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>the device is no longer connected</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>the device has not told its serial number yet</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>there is no firmware image for this device</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>the firmware image is damaged</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>the firmware image is not for this device</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>several bootloaders are present and the keyboard&apos;s USB socket is unknown</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>another upgrade is under way</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>the device&apos;s bootloader is gone; plug the device in again</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>the device could not be sent into its bootloader</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>the device did not enter its bootloader</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>the device did not come back with its new firmware</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>the device came back with version %1</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>the program quits</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>Start with the system could not be set up; it is off</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>%1 holds no firmware information</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1 is for another model</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>%1 does not say which device it is and is not used. Plug it in again to retry.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>%1 cannot be opened and is not used. Plug it in again to retry.</translation>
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
        <translation>Mouse Key</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Mouse Left</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mouse Center</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mouse Right</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Mouse left side key-Back</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Mouse left side key-Go</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Light Around</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>Scroll lights follow Light Around</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>Logo lights follow Light Around</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>The light link could not be saved: the profile file could not be written</translation>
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
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Dpi Loop</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Forward_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Backward_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Center Click</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Forward_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Backward_R</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Prev track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Mouse Left</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mouse Center</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mouse Right</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Open my computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>Set on %1: this button does what %1 does</translation>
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
        <translation>Mouse Properties:</translation>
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
        <translation>Reset current profile</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>Desktop mouse settings</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>This desktop&apos;s mouse settings could not be opened</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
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
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Prev track</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Remap key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Key combination</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch profile</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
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
        <translation>If Win Lock is on:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disable Windows key</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disable ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disable SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disable ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Reset current profile</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>Windows Keyboard Properties</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>The switches could not be saved in the profile file</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>No keyboard settings of this desktop were found</translation>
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
        <translation>Default</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Auto start</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Launch applications when the system starts (Minimized)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Minimize startup to tray</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware upgrade check</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Taobao Link</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>SendFeedback</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Application software</translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation>Copyright (C) Zelvik. All rights reserved.</translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation>V_2020.03.17.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check Update</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>No upgradeable devices found</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Set config success</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>This language cannot be loaded: its translation file is missing or damaged</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>This build contains no firmware images</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>"%1" was not saved: the settings file could not be written</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>"%1" was not set: the program's folder name holds characters that an autostart entry cannot hold</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>"%1" was not saved: the autostart entry could not be written</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>"%1" was not saved: the autostart entry could not be removed</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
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
        <translation>Soft keyboard</translation>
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
        <translation>Tip</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Do you want to save the current light mode to the device?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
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
        <translation>Upgrade Firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>If the firmware is being upgraded, do not unplug the device!</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Upgrade successful</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>%1 was damaged and has been kept as %2; defaults are used</translation>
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
        <translation>Enable X/Y</translation>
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
        <translation>X resolution</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y resolution</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Some DPI values of this profile were out of range: the nearest the mouse takes are used</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>The DPI level could not be saved: the profile file could not be written</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>The DPI level in use could not be saved: the profile file could not be written</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>Programs and launchers (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>Exe Crash</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>I&apos;m very sorroy for this crash !</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korean/English</translation>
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
        <translation>Device:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Default LikeName</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Upgrade progress:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>New version:</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>Waiting for the bootloader...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>Waiting for the keyboard to return...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>Delete colour</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>the device was disconnected during the upgrade</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>the bootloader refused block %1 of %2</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>the bootloader refused a block</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>the bootloader stopped answering at block %1 of %2</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>the bootloader stopped answering</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>a block could not be sent to the bootloader</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>the bootloader could not be opened</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>the upgrade was cancelled</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>the bootloader did not take the image</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1 (tried %2 times)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>checksum wrong</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>checksum wrong on line %1</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>the image is larger than the chip&apos;s memory</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>line %1 lies past the chip&apos;s memory</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>the file is not a valid image (%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>the file is not a valid image: %1 on line %2</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>Left %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Right %1</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1, remapped to %2</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1, disabled</translation>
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
        <translation>%1, on-board default layer</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1, on-board FN1 layer</translation>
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
        <translation>once</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>on/off</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>while held</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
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
        <translation>Default</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Remap key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Key combination</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch profile</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Cannot be remapped</translation>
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
        <translation>Keyboard</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Modify Name</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>Light %1</translation>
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
        <translation>APP mode:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Onboard Editor:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>In onboard editing mode, the interactive light effect is invalid.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Default layer:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>FN1 layer:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1.Select a key and set it to FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Layers:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Default Layer.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>FN Layer – Factory Preset FN functions.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>FN1 Layer – Can be customized.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>Downloading %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>Restoring %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>%1 was unplugged; the download did not finish</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>%1 was unplugged; the factory reset did not finish</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Cannot be remapped</translation>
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
        <translation>Create New</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Modify Name</translation>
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
        <translation>Clean layer</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Modify Name</translation>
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
        <translation>Profile01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>Language setting was not valid; English is used</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>The translation of the chosen language is missing; English is used</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>Theme setting was not valid; the Dark theme is used</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>%1 swatch</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>Custom swatch %1, %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>Enter the text the key is to type first</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 characters</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>A text holds at most %1 characters: %2 beyond that were left out</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>Upgrade result</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>Upgrade complete</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>Upgrade complete: the device now runs version %1</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Upgrade failed: %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>Takes the next key you press. Escape leaves the field.</translation>
    </message>
</context>
</TS>
