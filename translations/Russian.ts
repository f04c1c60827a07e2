<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>Добавить текущий цвет как свой образец %1</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>Направление вправо</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Направление влево</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Направление вниз</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Направление вверх</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>Значок полного цвета</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Значение синего</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Значение зелёного</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Значение красного</translation>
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
        <translation>Все цвета</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Верхний цвет</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Нижний цвет</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тускло</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Ярко</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Внутрь</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Наружу</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Против часовой стрелки</translation>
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
        <translation>Привязка:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>Событие клавиши</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>Событие мыши</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>Удалить событие</translation>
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
        <translation>Назначить профиль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There is no profile to switch to</source>
        <translation>Нет профиля для переключения</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>Выберите профиль</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Этот профиль был удалён</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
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
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>На какую клавишу переназначить?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Боковая кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Боковая кнопка «Назад»</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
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
        <translation>Свои функции не добавлены</translation>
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
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Макрос удалён</translation>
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
        <translation>Продукт</translation>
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
        <translation>Путь к приложению: /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Импортировать профиль</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Привязать профиль к программе</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Профили </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <translation>Закрыть настройки клавиши</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Боковой свет</translation>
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
        <translation>Авто-рябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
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
        <translation>Крест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Фейерверк</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>Закрыть настройки подсветки</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>Профиль 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>Действия с профилем</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>Режим приложения</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Редактор памяти</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Назначить FN1</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>О режимах работы</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>Параметры профиля</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Параметры раскладки</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профиль 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авто-рябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Фейерверк</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Имя клавиатуры</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Эффект подсветки</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Свой список</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Настройка DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Экранная клавиатура</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Сначала откройте HID-устройство!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Включён режим встроенной памяти, сначала выйдите из него</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск приложения</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Сияние</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Быстрый отклик</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Свой %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>Не удаётся загрузить устройство: его имя или серийный номер непригодны</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>Не удалось создать папку профилей устройства</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>Не удалось записать файл профиля устройства</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Сначала выберите клавишу!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Операция выполнена</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Эффект подсветки применён</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Подсветка включена</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Подсветка выключена</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>Это имя профиля нельзя использовать как имя файла</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не удалось экспортировать профиль</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Должен остаться хотя бы один профиль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Сбросить текущий профиль?</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Текущий профиль сброшен</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Имя своей подсветки не может быть пустым</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить имя своей подсветки: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить выбор используемой своей подсветки: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить синхронизацию подсветки: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить образец цвета: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Своя подсветка переименована</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Достигнуто максимальное число профилей</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Профиль добавлен</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Не удалось добавить профиль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Открыть файл профиля</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файлы профилей (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Сначала выберите файл для импорта</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не удалось импортировать профиль</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Не удалось изменить сведения профиля</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Сведения профиля изменены</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>Мышь ещё принимает настройку кнопки: сохраните снова, когда она закончит</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>Сохранено, но мышь сохраняет прежнюю функцию кнопки «Смена DPI»</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>В макросе больше 50 событий: мышь вмещает не более 50</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>Не удаётся отправить функцию этой кнопки в мышь: её настройки не читаются</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>Не удалось отправить функцию кнопки в мышь</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>Нет звукового выхода для прослушивания: для эффекта «Ритм музыки» нужен запущенный звуковой сервер</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Смена DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперёд_Л</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад_Л</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперёд_П</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад_П</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Многократно</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Непрерывное воспроизведение вкл/выкл</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Кнопка «Снайпер»</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить функцию клавиши: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Не удалось сбросить текущий профиль</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Устройство не поддерживает встроенную память</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Не удалось создать конфигурацию</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Конфигурация создана</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>Файл не содержит профиля встроенной памяти</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Должна остаться хотя бы одна конфигурация</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Конфигурация удалена</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Конфигурация восстановлена</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Имя конфигурации не может быть пустым</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>Это имя конфигурации уже используется</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Не удалось переименовать конфигурацию</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Конфигурация переименована</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Быстрая настройка применена</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Слой очищен</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Клавиша очищена</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>Не удаётся прочитать основной слой этой конфигурации: ничего не записано</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>Не удаётся прочитать слой FN1 этой конфигурации: ничего не записано</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>Макросы на клавиатуре могут выполнять не более %1 клавиш, а в этой конфигурации их %2: ничего не записано</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>Не удаётся прочитать макрос клавиши %1: ничего не записано</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>Не удаётся прочитать функцию клавиши %1: ничего не записано</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не удалось записать конфигурацию, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Заводские настройки восстановлены</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Не удалось восстановить заводские настройки</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Конфигурация записана</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Запись в память [ошибка]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Клавиша FN назначена</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Клавиша FN1 назначена</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Сохранить настройку клавиши FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Сохранить настройку клавиши FN1?</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить световой эффект: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>Не удалось восстановить конфигурацию</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>Не удалось сохранить раскладку: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>Не удалось подготовить конфигурации встроенной памяти: не удалось записать файлы в %1. Освободите место и снова откройте редактор встроенной памяти</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>Дождитесь окончания загрузки в %1</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>Дождитесь окончания сброса %1</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить частоту опроса: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>Не удалось отправить кнопки профиля в мышь</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>Частота опроса этого профиля вне допустимого диапазона: используется 500 Гц</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>Не удалось сохранить профиль %1: %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>Сохранено, но в другом слое эта клавиша по-прежнему назначена как FN1: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Не удалось удалить конфигурацию</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>Конфигурация удалена, но её клавиши не удалось убрать из файлов встроенной памяти</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>Не удалось очистить слой: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>Не удалось назначить клавишу FN1: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>Не удалось очистить клавишу: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>Не удалось восстановить заводские настройки: не удалось записать файлы встроенной памяти</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>Профиль, на который переключает эта клавиша, был удалён</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Этот профиль был удалён</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>Удалить профиль «%1»?</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>Эти клавиши переключают на этот профиль и вернутся к значениям по умолчанию: %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Не удалось удалить профиль</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>Включить или выключить подсветку</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Некоторые значения подсветки этого профиля были вне допустимого диапазона: используются ближайшие, которые поддерживает мышь</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>Профили встроенной памяти</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить исправленные значения подсветки: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>Устройство %1 отключено</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>Не удалось сохранить выбранную конфигурацию: не удалось записать файл встроенной памяти</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>Не удалось отправить профиль на %1: устройство не открыто</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>Не удалось сохранить переключение профиля на %1: не удалось записать его файл профиля</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>Профиль удалён, но клавиши встроенной памяти, переключающие на него, не удалось сбросить: не удалось записать файлы встроенной памяти</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>Не удалось отправить кнопки профиля на %1</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>Не удалось обновить копию макроса %1 в профиле: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>Не удалось сохранить световой эффект %1: не удалось записать файл профиля устройства</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>Не удалось сохранить функцию клавиши %1: не удалось записать файл профиля устройства</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>Не удалось сбросить профиль %1: не удалось записать файл профиля устройства</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>Не удалось отправить сброс на %1: устройство не открыто</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>Не удалось отправить настройку на %1: устройство не открыто</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>Не удалось сохранить частоту опроса %1: не удалось записать файл профиля устройства</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>Не удалось отправить функцию кнопки на %1</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>Не удалось загрузить конфигурацию в %1</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>Не удалось восстановить заводские настройки %1</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>Не удалось сохранить уровень DPI %1: не удалось записать его файл профиля</translation>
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
        <translation>Снайпер</translation>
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
        <translation>Уровень DPI %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>Уровень DPI %1 в цикле кнопки DPI</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>Уровень DPI %1 используется</translation>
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
        <translation>Модель: %1</translation>
    </message>
    <message>
        <source>Model: %1 (%2)</source>
        <translation>Модель: %1 (%2)</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Версия прошивки: %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>Дата сборки: неизвестна</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>Дата сборки: %1</translation>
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
        <translation>О прошивке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Продукт</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>Моя клавиатура</translation>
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
        <translation>Устройство не подключено</translation>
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
        <translation>Сочетания</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка ПК</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Нажмите клавишу?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Отключить клавишу</translation>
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
        <translation>Отмена</translation>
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
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>Путь к приложению: /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The program no longer exists: %1</source>
        <translation>Программа больше не существует: %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Выбрать программу</translation>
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
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введите текст ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Привязка</translation>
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
        <translation>Вход</translation>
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
        <translation>Режим</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Многократно</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Непрерывное воспроизведение вкл/выкл</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Назначить макрос</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Повторы 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>Макросов ещё нет: сначала запишите макрос на странице «Макросы»</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>Выберите макрос</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>Этот макрос был удалён</translation>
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
        <translation>Макрос01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>Мышь выбранного события</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>Клавиатура выбранного события</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>Мышь для вставки</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>Клавиатура для вставки</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Группа макросов </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Запись задержек</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Задержка по умолчанию</translation>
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
        <translation>Нажатия клавиш и клики записываются, пока одно из окон этой программы в фокусе</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Вставить макрос</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставить событие после</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставить событие перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введите задержку</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Нажать клавишу</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>Не удалось записать файл макросов</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>Не удалось прочитать файл макросов: он отложен в сторону, создан новый</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Не удалось добавить макрос</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос добавлен</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Имя макроса не может быть пустым</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Макрос переименован</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>Не удалось переименовать макрос</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Не удалось удалить макрос</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Сначала выберите макрос</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Сначала выберите позицию</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел записываемых событий</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Не удалось вставить</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>Задержка должна быть числом от 0 до 65535</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>Выберите кнопку мыши</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>Не удалось изменить</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Не удалось очистить запись макроса</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Запись макроса очищена</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Не удалось переместить</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>Сначала остановите запись</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Не удалось экспортировать макрос</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос экспортирован</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Открыть файл макросов</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файлы макросов (*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>Выбранный файл больше не существует</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>Выбранный файл не является файлом макросов</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>Выбранный файл не содержит макросов</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>Макрос содержит больше %1 событий и не импортирован</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Не удалось импортировать макрос</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>Макрос импортирован; пропущено непригодных событий: %n</numerusform>
            <numerusform>Макрос импортирован; пропущено непригодных событий: %n</numerusform>
            <numerusform>Макрос импортирован; пропущено непригодных событий: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>Импорт файла макроса: %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос импортирован</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Остановить запись макроса</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Начать запись макроса</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>Не удалось сохранить записанные события</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>Удалить макрос «%1»?</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>Эти клавиши выполняют этот макрос и вернутся к значениям по умолчанию: %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>Удалить событие «%1»?</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Импортировать макрос</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Новый макрос</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>Задержка по умолчанию, мс</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>Очистить события</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>Задержка, мс</translation>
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
        <translation>ГЛАВНАЯ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>МАКРОСЫ</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>ПРИВЯЗКА</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ра&amp;звернуть</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>устройства нет в списке обновляемых устройств</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>устройство больше не подключено</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>устройство ещё не сообщило свой серийный номер</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>для этого устройства нет образа прошивки</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>образ прошивки повреждён</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>образ прошивки не предназначен для этого устройства</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>найдено несколько загрузчиков, а USB-порт клавиатуры неизвестен</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>два загрузчика на USB-порту клавиатуры невозможно различить</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>уже идёт другое обновление</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>загрузчик устройства пропал; подключите устройство заново</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>не удалось перевести устройство в режим загрузчика</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>устройство не перешло в режим загрузчика</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>устройство не вернулось с новой прошивкой</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>устройство вернулось с версией %1</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>Идёт обновление прошивки. Если закрыть программу сейчас, устройство может остаться без рабочей прошивки. Всё равно выйти?</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>программа закрывается</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>Не удалось настроить автозапуск; он выключен</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>%1 не содержит сведений о прошивке</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1 предназначен для другой модели</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. Повторный запуск программы не будет обнаружен. Эта папка должна принадлежать вам и быть доступна только вам (chmod 700), иначе удалите её; затем снова запустите программу.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>%1 не сообщает, что это за устройство, и не используется. Подключите его заново, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>Не удаётся открыть %1, и оно не используется. Подключите его заново, чтобы повторить попытку.</translation>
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
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Боковая кнопка «Назад»</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Боковая кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Кнопка «Снайпер»</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>Подсветка колеса следует за кольцом</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>Подсветка логотипа следует за кольцом</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить связь подсветки: не удалось записать файл профиля</translation>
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
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Смена DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперёд_Л</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад_Л</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперёд_П</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад_П</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Многократно</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Непрерывное воспроизведение вкл/выкл</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Кнопка «Снайпер»</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>Настраивается на %1: эта кнопка делает то же, что и %1</translation>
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
        <translation>Свойства мыши:</translation>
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
        <translation>Сбросить текущий профиль</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>Настройки мыши рабочего стола</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>Не удалось открыть настройки мыши этого рабочего стола</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Частота опроса</translation>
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
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск приложения</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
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
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Отключить клавишу Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Отключить Alt+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Отключить Shift+Tab</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Отключить Alt+Tab</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>Не удалось сохранить переключатели в файле профиля</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>Настройки клавиатуры этого рабочего стола не найдены</translation>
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
        <translation>По умолчанию</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать при старте системы (свёрнуто)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Закрывать в трей</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверить обновления прошивки</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Ссылка на Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation>Copyright (C) Zelvik. Все права защищены.</translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation>V_2020.03.17.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Устройства для обновления не найдены</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Настройка сохранена</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>Не удаётся загрузить этот язык: файл перевода отсутствует или повреждён</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>Эта сборка не содержит образов прошивки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>«%1» не сохранено: не удалось записать файл настроек</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>«%1» не установлено: имя папки программы содержит символы, недопустимые в записи автозапуска</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>«%1» не сохранено: не удалось записать запись автозапуска</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>«%1» не сохранено: не удалось удалить запись автозапуска</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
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
        <translation>Экранная клавиатура</translation>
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
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Сохранить текущий режим подсветки в устройстве?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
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
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Не отключайте устройство во время обновления прошивки!</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Обновление не удалось</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Обновление выполнено</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>Файл %1 был повреждён и сохранён как %2; используются значения по умолчанию</translation>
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
        <translation>Включить X/Y</translation>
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
        <translation>Разрешение X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Разрешение Y</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Некоторые значения DPI этого профиля вне допустимого диапазона: используются ближайшие допустимые для мыши</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить уровень DPI: не удалось записать файл профиля</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>Не удалось сохранить используемый уровень DPI: не удалось записать файл профиля</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>Программы и ярлыки запуска (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>Сбой программы</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>В прошлый раз программа завершилась со сбоем. Приносим извинения!</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Кор./Англ.</translation>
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
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Имя по умолчанию</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>Ожидание загрузчика...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>Ожидание возвращения клавиатуры...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>Удалить цвет</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>устройство было отключено во время обновления</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>загрузчик отклонил блок %1 из %2</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>загрузчик отклонил блок</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>загрузчик перестал отвечать на блоке %1 из %2</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>загрузчик перестал отвечать</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>не удалось отправить блок загрузчику</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>не удалось открыть загрузчик</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>обновление отменено</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>загрузчик не принял образ</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1 (попыток: %2)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>неверная контрольная сумма</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>неверная контрольная сумма в строке %1</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>образ больше памяти микросхемы</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>строка %1 выходит за пределы памяти микросхемы</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>файл не является допустимым образом (%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>файл не является допустимым образом: %1 в строке %2</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>Левый %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Правый %1</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1, переназначена на %2</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1, отключена</translation>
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
        <translation>%1, основной слой встроенной памяти</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1, слой FN1 встроенной памяти</translation>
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
        <translation>один раз</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>вкл/выкл</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>пока нажата</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Макрос %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск приложения</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не переназначается</translation>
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
        <translation>Клавиатура</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>Подсветка %1</translation>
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
        <translation>Режим приложения:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;В режиме приложения переназначение клавиш работает, только пока приложение открыто. Настройки сохраняются только на компьютере, записать их в клавиатуру нельзя.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Редактор памяти:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>В режиме редактирования встроенной памяти интерактивные эффекты подсветки недоступны.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Настройки клавиш можно записать и сохранить в клавиатуре. Память делится на два слоя: основной слой и слой FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Основной слой:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите саму клавишу, чтобы отправить код.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Слой FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Выберите клавишу и назначьте её как FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. Отправьте код в сочетании с настроенной клавишей FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Слои:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Основной слой.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Слой FN – заводские функции FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Слой FN1 – настраивается.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>Загрузка %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>Восстановление %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>%1 отключено; загрузка не завершена</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>%1 отключено; сброс не завершён</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не переназначается</translation>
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
        <translation>Создать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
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
        <translation>Очистить слой</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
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
        <translation>Профиль01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>Настройка языка недопустима; используется английский</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>Перевод выбранного языка отсутствует; используется английский</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>Настройка темы недопустима; используется тёмная тема</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>Образец %1</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>Свой образец %1, %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>Сначала введите текст, который будет набирать клавиша</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 символов</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>Текст содержит не более %1 символов: %2 сверх этого отброшены</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>Результат обновления</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>Обновление завершено: на устройстве теперь версия %1</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Обновление не удалось</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Обновление не удалось: %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>Принимает следующую нажатую клавишу. Escape покидает поле.</translation>
    </message>
</context>
</TS>
