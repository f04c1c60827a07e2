<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>إضافة اللون الحالي كعينة مخصصة %1</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>الاتجاه لليمين</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>الاتجاه لليسار</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>الاتجاه لأسفل</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>الاتجاه لأعلى</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>أيقونة اللون الكامل</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>قيمة الأزرق</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>قيمة الأخضر</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>قيمة الأحمر</translation>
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
        <translation>كل الألوان</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>اللون السفلي</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>ساطع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>لليسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>لليمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>للأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>للأسفل</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>للداخل</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>للخارج</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>عكس عقارب الساعة</translation>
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
        <translation>الربط:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>حدث مفتاح</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>حدث الفأرة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>إفلات</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>حذف الحدث</translation>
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
        <translation>تعيين ملف تعريف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There is no profile to switch to</source>
        <translation>لا يوجد ملف تعريف للتبديل إليه</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>ملف التعريف محذوف</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>يُرجى اختيار ملف تعريف</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>حُذف ملف التعريف هذا</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>ملفات التعريف</translation>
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
        <translation>إعادة تعيين مفتاح</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>إعادة التعيين إلى أي مفتاح؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي - تقدم</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي - رجوع</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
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
        <translation>لم تُضف وظائف مخصصة</translation>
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
        <translation>ملف التعريف محذوف</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>الماكرو محذوف</translation>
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
        <translation>المنتج</translation>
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
        <translation>مسار التطبيق: /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>استيراد ملف تعريف</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>ربط ملف التعريف ببرنامج</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>ملف تعريف جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>ملفات التعريف </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>تحديد تطبيق</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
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
        <translation>إغلاق إعدادات المفتاح</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>إضاءة جانبية</translation>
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
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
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
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع موسيقي</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>إغلاق إعدادات الإضاءة</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>ملف التعريف 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>عمليات ملف التعريف</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>وضع التطبيق</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>محرر الذاكرة</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>ضبط FN1</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>إعدادات المصنع</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>حول أوضاع العمل</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>خيارات ملف التعريف</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>خيارات التخطيط</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>ملف التعريف 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع موسيقي</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>اسم لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>مزامنة الإضاءة</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>قائمة مخصصة</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>إعداد DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>لوحة مفاتيح الشاشة</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>يُرجى فتح جهاز HID أولًا!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>وضع الذاكرة المدمجة نشط حاليًا، يُرجى الخروج منه أولًا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفس</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>الثعبان</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>الشفق</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموج</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة سريعة</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>مخصص %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>يتعذّر تحميل هذا الجهاز: اسمه أو رقمه التسلسلي غير صالح للاستخدام</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>تعذّر إنشاء مجلد ملفات التعريف الخاص بالجهاز</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>تعذّرت كتابة ملف التعريف الخاص بالجهاز</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>يُرجى تحديد مفتاح أولًا!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>طُبّق تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>شُغّلت الإضاءة</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>أُطفئت الإضاءة</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يُرجى تحديد مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>لا يمكن استخدام اسم ملف التعريف اسمًا لملف</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>تعذّر تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>صُدِّر ملف التعريف</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>يجب الإبقاء على ملف تعريف واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>حُذف ملف التعريف</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة ضبط ملف التعريف الحالي؟</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>أُعيد ضبط ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الإضاءة المخصصة فارغًا</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ اسم الإضاءة المخصصة: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ الإضاءة المخصصة المستخدمة: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ مزامنة الإضاءة: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ عيّنة اللون: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>أُعيدت تسمية الإضاءة المخصصة</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>بلغ عدد ملفات التعريف الحد الأقصى</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>أُضيف ملف التعريف</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>تعذّرت إضافة ملف التعريف</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>فتح ملف تعريف</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>ملفات التعريف (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>يُرجى تحديد ملف الاستيراد أولًا</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>تعذّر استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>استُورد ملف التعريف</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>لا يمكن أن يكون اسم ملف التعريف فارغًا</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>تعذّر تعديل معلومات ملف التعريف</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>عُدّلت معلومات ملف التعريف</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>لا تزال الفأرة تستقبل إعداد زر: احفظ مرة أخرى عند انتهائها</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>حُفظ، لكن الفأرة تحتفظ بآخر وظيفة لزر تبديل DPI</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>يحتوي الماكرو على أكثر من 50 حدثًا: تتسع الفأرة لـ 50 على الأكثر</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>يتعذّر إرسال وظيفة هذا الزر إلى الفأرة: إعداداته غير قابلة للقراءة</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>تعذّر إرسال وظيفة الزر إلى الفأرة</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>لا يوجد خرج صوتي للاستماع إليه: يحتاج الإيقاع الموسيقي إلى خادم صوت قيد التشغيل</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>تبديل DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>تقدم_يسار</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>رجوع_يسار</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>تقدم_يمين</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>رجوع_يمين</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>تبديل التشغيل المستمر</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل ما دام المفتاح مضغوطًا</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ وظيفة المفتاح: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>تعذّرت إعادة ضبط ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>لا يدعم الجهاز الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>تعذّر إنشاء التكوين الجديد</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>أُنشئ التكوين الجديد</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>لا يحتوي الملف على ملف تعريف للذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>يجب الإبقاء على تكوين واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>حُذف التكوين</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>استُعيد التكوين</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم التكوين فارغًا</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>اسم التكوين مستخدم بالفعل</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>تعذّرت إعادة تسمية التكوين</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>أُعيدت تسمية التكوين</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>طُبّق الإعداد السريع</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>مُسحت الطبقة</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>أُفرغ المفتاح</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>تتعذّر قراءة الطبقة الافتراضية في هذا التكوين: لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>تتعذّر قراءة طبقة FN1 في هذا التكوين: لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>لا يمكن لأكثر من %1 من المفاتيح تشغيل ماكرو على لوحة المفاتيح، وفي هذا التكوين %2 منها: لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>تتعذّر قراءة ماكرو المفتاح %1: لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>تتعذّر قراءة وظيفة المفتاح %1: لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>بدأت الكتابة</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>تعذّر تنزيل التكوين، يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>استُعيدت إعدادات المصنع</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>تعذّرت استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>نُزِّل التكوين</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>اكتملت الكتابة</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>التنزيل إلى الذاكرة [فشل]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>هل تريد استعادة إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>ضُبط مفتاح FN</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>ضُبط مفتاح FN1</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>هل تريد الاحتفاظ بإعداد مفتاح FN؟</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>هل تريد الاحتفاظ بإعداد مفتاح FN1؟</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ تأثير الإضاءة: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>تعذّرت استعادة التكوين</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>تعذّر حفظ التخطيط: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>تعذّر إعداد تكوينات الذاكرة المدمجة: تعذّرت كتابة الملفات في %1. حرّر بعض المساحة وافتح محرر الذاكرة المدمجة مرة أخرى</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>انتظر حتى ينتهي التنزيل إلى %1</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>انتظر حتى تنتهي إعادة ضبط %1</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>تعذر حفظ معدل الاستقصاء: تعذرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>تعذر إرسال أزرار ملف التعريف إلى الفأرة</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>كان معدل الاستقصاء لملف التعريف هذا خارج النطاق: يُستخدم 500 هرتز</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>تعذر حفظ الملف الشخصي %1: %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>تعذرت كتابة ملف الملفات الشخصية</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>حُفظ، لكن هذا المفتاح لا يزال FN1 في الطبقة الأخرى: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>تعذّر حذف التكوين</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>حُذف التكوين، لكن تعذّرت إزالة مفاتيحه من ملفات الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>تعذّر مسح الطبقة: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>تعذّر ضبط مفتاح FN1: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>تعذّر إفراغ المفتاح: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>تعذّرت استعادة إعدادات المصنع: تعذّرت كتابة ملفات الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>حُذف ملف التعريف الذي ينتقل إليه هذا المفتاح</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>حُذف ملف التعريف هذا</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>هل تريد حذف ملف التعريف &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>هذه المفاتيح تنتقل إلى ملف التعريف هذا وستعود إلى وضعها الافتراضي: %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>تعذّر حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>تشغيل الإضاءة أو إطفاؤها</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>كانت بعض قيم الإضاءة في ملف التعريف هذا خارج النطاق: تُستخدم أقرب القيم التي تقبلها الفأرة</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>ملفات التعريف في الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ قيم الإضاءة المصحّحة: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>انقطع اتصال %1</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>تعذّر حفظ التكوين المختار: تعذّرت كتابة ملف الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>تعذّر إرسال ملف التعريف إلى %1: الجهاز غير مفتوح</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>تعذّر حفظ تبديل ملف التعريف في %1: تعذّرت كتابة ملف التعريف الخاص به</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>حُذف ملف التعريف، لكن تعذّرت إعادة ضبط المفاتيح المدمجة التي تنتقل إليه: تعذّرت كتابة ملفات الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>تعذّر إرسال أزرار ملف التعريف إلى %1</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>تعذّر تحديث نسخة الماكرو %1 في ملف التعريف: تعذّرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>تعذّر حفظ تأثير الإضاءة لـ %1: تعذّرت كتابة ملف التعريف الخاص به</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>تعذّر حفظ وظيفة المفتاح لـ %1: تعذّرت كتابة ملف التعريف الخاص به</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>تعذّرت إعادة تعيين ملف التعريف لـ %1: تعذّرت كتابة ملف التعريف الخاص به</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>تعذّر إرسال إعادة التعيين إلى %1: الجهاز غير مفتوح</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>تعذّر إرسال الإعداد إلى %1: الجهاز غير مفتوح</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>تعذّر حفظ معدل الاستقصاء لـ %1: تعذّرت كتابة ملف التعريف الخاص به</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>تعذر إرسال وظيفة الزر إلى %1</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>تعذر تنزيل الإعدادات إلى %1</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>تعذرت استعادة إعدادات المصنع لـ %1</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>تعذر حفظ مستوى DPI لـ %1: تعذرت كتابة ملف التعريف الخاص به</translation>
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
        <translation>قنص</translation>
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
        <translation>مستوى DPI %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>مستوى DPI %1 ضمن دورة زر DPI</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>مستوى DPI %1 قيد الاستخدام</translation>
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
        <translation>الطراز: %1</translation>
    </message>
    <message>
        <source>Model: %1 (%2)</source>
        <translation>الطراز: %1 (%2)</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>إصدار البرنامج الثابت: %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>تاريخ البناء: غير معروف</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>تاريخ البناء: %1</translation>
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
        <translation>معلومات البرنامج الثابت</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <translation>المنتج</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>لوحة مفاتيحي</translation>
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
        <translation>الجهاز غير متصل</translation>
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
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الحاسوب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>اضغط مفتاحًا؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>تعطيل المفتاح</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>اختيار تطبيق</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>مسار التطبيق: /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>تحديد تطبيق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The program no longer exists: %1</source>
        <translation>البرنامج لم يعد موجودًا: %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>اختيار برنامج</translation>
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
        <translation>نص</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>أدخل نصًا ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>الربط</translation>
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
        <translation>تسجيل الدخول</translation>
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
        <translation>نوع التشغيل</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>تبديل التشغيل المستمر</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل ما دام المفتاح مضغوطًا</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>عدد المرات</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>عدد المرات 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>لا يوجد ماكرو بعد: سجّل واحدًا في صفحة الماكرو أولًا</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>يُرجى اختيار ماكرو</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>الماكرو محذوف</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>حُذف هذا الماكرو</translation>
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
        <translation>ماكرو01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>التعيين</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>حدث الماوس للحدث المختار</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>حدث لوحة المفاتيح للحدث المختار</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>حدث الماوس للإدراج</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>حدث لوحة المفاتيح للإدراج</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>مجموعة ماكرو </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>تسجيل التأخير</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>بلا تأخير</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>التأخير الافتراضي</translation>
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
        <translation>تُسجَّل المفاتيح والنقرات ما دامت إحدى نوافذ هذا البرنامج في موضع التركيز</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>التسجيل فارغ</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>إدراج ماكرو</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>إدراج حدث بعده</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>إدراج حدث قبله</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>حدث لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>حدث الفأرة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>يُرجى الضغط على مفتاح</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>يُرجى إدخال التأخير</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>ضغط مفتاح</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>تعذّرت كتابة ملف الماكرو</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>تعذّرت قراءة ملف الماكرو: نُحّي جانبًا وأُنشئ ملف جديد</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>تعذّرت إضافة الماكرو</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>أُضيف الماكرو</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الماكرو فارغًا</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>أُعيدت تسمية الماكرو</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>تعذّرت إعادة تسمية الماكرو</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>تعذّر حذف الماكرو</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>حُذف الماكرو</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>تعذّر الحذف</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>يُرجى تحديد ماكرو أولًا</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>يُرجى تحديد موضع أولًا</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>بلغ تسجيل الأحداث الحد الأقصى</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>تعذّر الإدراج</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>أُدرج</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>يجب أن يكون التأخير رقمًا من 0 إلى 65535</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>يُرجى تحديد زر الفأرة</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>تعذّر التعديل</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>عُدّل</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>تعذّر مسح تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>مُسح تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>تعذّر النقل</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>يُرجى إيقاف التسجيل أولًا</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يُرجى تحديد مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>تعذّر تصدير الماكرو</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>صُدِّر الماكرو</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو (*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>الملف المختار لم يعد موجودًا</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>الملف المختار ليس ملف ماكرو</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>لا يحتوي الملف المختار على أي ماكرو</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>يحتوي الماكرو على أكثر من %1 من الأحداث ولم يُستورد</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>تعذّر استيراد الماكرو</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
            <numerusform>استُورد الماكرو؛ عدد الأحداث غير الصالحة التي أُسقطت: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>جارٍ استيراد ملف الماكرو: %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>استُورد الماكرو</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>إيقاف تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>بدء تسجيل الماكرو</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>تعذّر حفظ الأحداث المسجلة</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>هل تريد حذف الماكرو &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>هذه المفاتيح تشغّل هذا الماكرو وستعود إلى وضعها الافتراضي: %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>هل تريد حذف الحدث &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>استيراد ماكرو</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>ماكرو جديد</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>التأخير الافتراضي بالمللي ثانية</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>مسح الأحداث</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>الوقت الإجمالي</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>التأخير بالمللي ثانية</translation>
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
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>&amp;تكبير</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>اس&amp;تعادة</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>الجهاز ليس في قائمة الأجهزة القابلة للترقية</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>الجهاز لم يعد متصلًا</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>لم يُبلغ الجهاز عن رقمه التسلسلي بعد</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>لا توجد صورة للبرنامج الثابت لهذا الجهاز</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>صورة البرنامج الثابت تالفة</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>صورة البرنامج الثابت ليست لهذا الجهاز</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>توجد عدة محمّلات إقلاع ومنفذ USB الخاص بلوحة المفاتيح غير معروف</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>يتعذّر التمييز بين محمّلَي إقلاع في منفذ USB الخاص بلوحة المفاتيح</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>ثمة ترقية أخرى جارية</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>اختفى محمّل الإقلاع الخاص بالجهاز؛ أعد توصيل الجهاز</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>تعذّر نقل الجهاز إلى محمّل الإقلاع</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>لم يدخل الجهاز إلى محمّل الإقلاع</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>لم يعد الجهاز ببرنامجه الثابت الجديد</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>عاد الجهاز بالإصدار %1</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>تجري ترقية البرنامج الثابت. إذا أُغلق البرنامج الآن فقد يبقى الجهاز دون برنامج ثابت يعمل. هل تريد الخروج على أي حال؟</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>البرنامج يُغلق</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>تعذّر إعداد البدء التلقائي؛ لذا أصبح متوقفًا</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>لا يحتوي %1 على معلومات البرنامج الثابت</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1 مخصص لطراز آخر</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. لن يُكتشف تشغيل البرنامج مرة ثانية. يجب أن يكون هذا المجلد ملكك وخاصًا بك (chmod 700)، أو أن يُحذف؛ ثم شغّل البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>لا يُعرّف %1 عن نوع الجهاز، لذا لن يُستخدم. أعد توصيله للمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>تعذّر فتح %1، لذا لن يُستخدم. أعد توصيله للمحاولة مجددًا.</translation>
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
        <translation>زر الفأرة</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي - رجوع</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي - تقدم</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>إضاءة العجلة تتبع الإطار</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>إضاءة الشعار تتبع الإطار</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ ربط الإضاءة: تعذّرت كتابة ملف التعريف</translation>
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
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>تبديل DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>تقدم_يسار</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>رجوع_يسار</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>تقدم_يمين</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>رجوع_يمين</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>تبديل التشغيل المستمر</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل ما دام المفتاح مضغوطًا</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>يُضبط على %1: يقوم هذا الزر بما يقوم به %1</translation>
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
        <translation>خصائص الفأرة:</translation>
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
        <translation>إعادة ضبط ملف التعريف</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>إعدادات الفأرة لسطح المكتب</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>تعذّر فتح إعدادات الفأرة لسطح المكتب هذا</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>معدل الاستقصاء</translation>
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
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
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
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل Alt+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل Shift+Tab</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل Alt+Tab</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة ضبط ملف التعريف</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>خصائص لوحة مفاتيح Windows</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>تعذّر حفظ المفاتيح التبديلية في ملف التعريف</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>لم يُعثر على إعدادات لوحة المفاتيح لسطح المكتب هذا</translation>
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
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>بدء تلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>التشغيل عند بدء النظام (مصغّرًا)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>التصغير إلى علبة النظام</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>الإغلاق إلى علبة النظام</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>الترقية</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من ترقيات البرنامج الثابت</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>رابط Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation>حقوق النشر (C) Zelvik. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation>V_2020.03.17.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>آخر</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>لم يُعثر على أجهزة قابلة للترقية</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>حُفظ الإعداد</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>يتعذّر تحميل هذه اللغة: ملف الترجمة مفقود أو تالف</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>لا يحتوي هذا الإصدار على صور للبرنامج الثابت</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>لم يتم حفظ "%1": تعذّرت كتابة ملف الإعدادات</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>لم يتم تعيين "%1": يحتوي اسم مجلد البرنامج على أحرف لا يمكن أن يتضمنها إدخال التشغيل التلقائي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>لم يتم حفظ "%1": تعذّرت كتابة إدخال التشغيل التلقائي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>لم يتم حفظ "%1": تعذّرت إزالة إدخال التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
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
        <translation>لوحة مفاتيح الشاشة</translation>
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
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>هل تريد حفظ وضع الإضاءة الحالي في الجهاز؟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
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
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء ترقية البرنامج الثابت!</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>فشلت الترقية</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>نجحت الترقية</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>كان %1 تالفًا وحُفظ باسم %2؛ تُستخدم القيم الافتراضية</translation>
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
        <translation>تفعيل X/Y</translation>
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
        <translation>دقة X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>دقة Y</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>بعض قيم DPI في ملف التعريف هذا كانت خارج النطاق: تُستخدم أقرب القيم التي تقبلها الفأرة</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>تعذر حفظ مستوى DPI: تعذرت كتابة ملف التعريف</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>تعذّر حفظ مستوى DPI المستخدم: تعذّرت كتابة ملف التعريف</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>البرامج ومشغّلات التطبيقات (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>تعطل البرنامج</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>تعطل البرنامج في المرة السابقة. نعتذر عن ذلك!</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>كوري/إنجليزي</translation>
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
        <translation>الجهاز:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>الاسم الافتراضي</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>التقدم:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>في انتظار محمّل الإقلاع...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>في انتظار عودة لوحة المفاتيح...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>حذف اللون</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>انقطع اتصال الجهاز أثناء الترقية</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>رفض محمّل الإقلاع الكتلة %1 من %2</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>رفض محمّل الإقلاع كتلة</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>توقف محمّل الإقلاع عن الاستجابة عند الكتلة %1 من %2</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>توقف محمّل الإقلاع عن الاستجابة</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>تعذّر إرسال كتلة إلى محمّل الإقلاع</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>تعذّر فتح محمّل الإقلاع</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>أُلغيت الترقية</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>لم يقبل محمّل الإقلاع الصورة</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1 (المحاولات: %2)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>المجموع الاختباري غير صحيح</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>المجموع الاختباري غير صحيح في السطر %1</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>الصورة أكبر من ذاكرة الشريحة</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>يقع السطر %1 خارج ذاكرة الشريحة</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مبتور</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تتعذّر قراءة الملف</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>الملف ليس صورة صالحة (%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>الملف ليس صورة صالحة: %1 في السطر %2</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>%1 الأيسر</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>%1 الأيمن</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1، أُعيد تعيينه إلى %2</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1، معطّل</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1، %2: %3</translation>
    </message>
</context>
<context>
    <name>keyBindingReferences</name>
    <message>
        <source>%1, on-board default layer</source>
        <translation>%1، الطبقة الافتراضية في الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1، طبقة FN1 في الذاكرة المدمجة</translation>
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
        <translation>مرة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>عدد المرات: %n</numerusform>
            <numerusform>عدد المرات: %n</numerusform>
            <numerusform>عدد المرات: %n</numerusform>
            <numerusform>عدد المرات: %n</numerusform>
            <numerusform>عدد المرات: %n</numerusform>
            <numerusform>عدد المرات: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>أثناء الضغط</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>الماكرو %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>، %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>اختصار</translation>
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
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>غير قابل للتعيين</translation>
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
        <translation>لوحة المفاتيح</translation>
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
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة التسمية</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>الإضاءة %1</translation>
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
        <translation>وضع التطبيق:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;في وضع التطبيق، لا يعمل تخصيص المفاتيح إلا والتطبيق مفتوح. ولا يمكن حفظ التخصيصات إلا على الحاسوب، ولا يمكن تنزيلها إلى لوحة المفاتيح.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>محرر الذاكرة:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>في وضع تحرير الذاكرة المدمجة، لا تتوفر تأثيرات الإضاءة التفاعلية.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمكن تنزيل تخصيصات المفاتيح وحفظها في لوحة المفاتيح. وتنقسم الذاكرة إلى طبقتين: الطبقة الافتراضية وطبقة FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>الطبقة الافتراضية:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اضغط المفتاح مباشرة لإرسال الرمز.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>طبقة FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. حدّد مفتاحًا واضبطه على FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. أرسل الرمز بالضغط عليه مع مفتاح FN1 المخصص.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>الطبقات:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>الطبقة الافتراضية.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>طبقة FN – وظائف FN المضبوطة في المصنع.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>طبقة FN1 – قابلة للتخصيص.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>جارٍ التنزيل %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>جارٍ الاستعادة %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>فُصل %1؛ لم يكتمل التنزيل</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>فُصل %1؛ لم تكتمل إعادة الضبط</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>غير قابل للتعيين</translation>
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
        <translation>إنشاء جديد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة التسمية</translation>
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
        <translation>مسح الطبقة</translation>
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
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة التسمية</translation>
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
        <translation>ملف التعريف01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>إعداد اللغة غير صالح؛ تُستخدم الإنجليزية</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>ترجمة اللغة المختارة مفقودة؛ تُستخدم الإنجليزية</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>إعداد السمة غير صالح؛ تُستخدم السمة الداكنة</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>عينة %1</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>عينة مخصصة %1، %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>أدخل أولاً النص الذي سيكتبه المفتاح</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 حرفًا</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>يحتوي النص على %1 حرف كحد أقصى: تم حذف %2 بعد ذلك</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>نتيجة الترقية</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>اكتملت الترقية</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>اكتملت الترقية: يعمل الجهاز الآن بالإصدار %1</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>فشلت الترقية</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>فشلت الترقية: %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>يأخذ المفتاح التالي الذي تضغطه. مفتاح Escape يغادر الحقل.</translation>
    </message>
</context>
</TS>
