<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>현재 색을 사용자 견본 %1(으)로 추가</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>방향 오른쪽</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>방향 왼쪽</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>방향 아래</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>방향 위</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>풀 컬러 아이콘</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>파랑 값</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>초록 값</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>빨강 값</translation>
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
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>전경색</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽으로</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽으로</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>안쪽으로</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>바깥쪽으로</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>시계 반대 방향</translation>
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
        <translation>연결:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>키 이벤트</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누름</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>뗌</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>이벤트 삭제</translation>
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
        <translation>프로필 지정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>There is no profile to switch to</source>
        <translation>전환할 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>삭제된 프로필</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>프로필을 선택하세요</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>이 프로필은 삭제되었습니다</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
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
        <translation>키 재할당</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>어떤 키로 할당할까요?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>측면 버튼-앞으로</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>측면 버튼-뒤로</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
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
        <translation>추가된 사용자 기능이 없습니다</translation>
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
        <translation>삭제된 프로필</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>삭제된 매크로</translation>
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
        <translation>제품</translation>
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
        <translation>앱 경로: /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>프로필을 프로그램에 연결</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>프로필 그룹 </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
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
        <translation>키 설정 닫기</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>측면 조명</translation>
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
        <translation>자동 리플</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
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
        <translation>크로스</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>조명 설정 닫기</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>프로필 작업</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>앱 모드</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>온보드 편집</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>FN1 설정</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>작동 모드 정보</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>프로필 옵션</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>레이아웃 옵션</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 리플</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>키보드 이름</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>조명 동기화</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>커스텀 목록</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>DPI 설정</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>화상 키보드</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>먼저 HID 장치를 여세요!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>현재 온보드 모드입니다. 먼저 종료하세요</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>키 재할당</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>리플</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>리액티브</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>커스텀</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>커스텀 %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>이 장치를 불러올 수 없습니다: 이름 또는 일련번호를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>장치의 프로필 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>장치의 프로필 파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>먼저 키를 하나 선택하세요!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업을 완료했습니다</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>조명 효과를 설정했습니다</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>조명을 켰습니다</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>조명을 껐습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>이 프로필 이름은 파일 이름으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>프로필은 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>현재 프로필을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>현재 프로필을 초기화했습니다</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>커스텀 조명 이름을 입력하세요</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>커스텀 조명 이름을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>사용 중인 커스텀 조명을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>조명 동기화를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>색상 견본을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>커스텀 조명 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>프로필 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>프로필을 추가했습니다</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>프로필을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>프로필 파일 열기</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>프로필 파일 (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>먼저 가져올 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>프로필 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>프로필 정보를 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>프로필 정보를 변경했습니다</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>마우스가 아직 버튼 설정을 받는 중입니다: 완료된 후 다시 저장하세요</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>저장했지만 마우스는 DPI 전환 버튼의 이전 기능을 유지합니다</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>매크로의 이벤트가 50개를 넘습니다: 마우스에는 최대 50개까지 저장됩니다</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>이 버튼의 기능을 마우스로 보낼 수 없습니다: 설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>버튼 기능을 마우스로 보내지 못했습니다</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>수신할 사운드 출력이 없습니다: 음악 리듬을 사용하려면 사운드 서버가 실행 중이어야 합니다</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI 전환</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>앞으로_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>뒤로_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>앞으로_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>뒤로_R</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>키 기능을 저장하지 못했습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>현재 프로필을 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>이 장치는 온보드 메모리를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>새 구성을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>새 구성을 만들었습니다</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>이 파일에는 온보드 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>구성은 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>구성을 삭제했습니다</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>구성을 복원했습니다</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>구성 이름을 입력하세요</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>이미 사용 중인 구성 이름입니다</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>구성 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>구성 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>빠른 설정을 적용했습니다</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>레이어를 비웠습니다</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>키를 비웠습니다</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>이 구성의 기본 레이어를 읽을 수 없습니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>이 구성의 FN1 레이어를 읽을 수 없습니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>키보드에서 매크로를 실행할 수 있는 키는 최대 %1개인데 이 구성에는 %2개가 있습니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>키 %1의 매크로를 읽을 수 없습니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>키 %1의 기능을 읽을 수 없습니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>쓰기 시작</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>구성을 장치에 쓰지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>공장 초기화를 완료했습니다</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>공장 초기화를 하지 못했습니다</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>구성을 장치에 썼습니다</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>쓰기 완료</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>온보드 쓰기 [실패]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>공장 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>FN 키를 설정했습니다</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>FN1 키를 설정했습니다</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>FN 키 설정을 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>FN1 키 설정을 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>조명 효과를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>설정 복원 실패</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>레이아웃을 저장할 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>온보드 설정을 준비할 수 없습니다: %1의 파일을 쓸 수 없습니다. 공간을 확보한 후 온보드 편집기를 다시 여십시오</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>%1(으)로의 다운로드가 끝날 때까지 기다리십시오</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>%1 초기화가 끝날 때까지 기다리십시오</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>폴링 속도를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>프로필의 버튼을 마우스로 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>이 프로필의 폴링 속도가 범위를 벗어났습니다: 500 Hz를 사용합니다</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>프로필 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>저장했지만 다른 레이어에서는 이 키가 여전히 FN1입니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>구성을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>구성은 삭제되었지만 해당 키 설정을 온보드 파일에서 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>레이어를 비울 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>FN1 키를 설정할 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>키를 비울 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>공장 초기화를 하지 못했습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>이 키로 전환할 프로필이 삭제되었습니다</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>이 프로필은 삭제되었습니다</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>프로필 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>다음 키는 이 프로필로 전환하며 기본값으로 되돌아갑니다: %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>프로필을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>조명 켜기/끄기</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>이 프로필의 일부 조명 값이 범위를 벗어났습니다: 마우스가 지원하는 가장 가까운 값을 사용합니다</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>온보드 프로필</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>보정된 조명 값을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>%1의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>선택한 구성을 저장할 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>프로필을 %1(으)로 보낼 수 없습니다: 장치가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>%1의 프로필 전환을 저장할 수 없습니다: 해당 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>프로필은 삭제되었지만 이 프로필로 전환하는 온보드 키를 초기화할 수 없습니다: 온보드 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>프로필의 버튼을 %1(으)로 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>프로필에 있는 매크로 %1의 사본을 업데이트할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>%1의 조명 효과를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>%1의 키 기능을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>%1의 프로필을 초기화할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>%1(으)로 초기화를 보낼 수 없습니다: 장치가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>%1(으)로 설정을 보낼 수 없습니다: 장치가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>%1의 폴링 속도를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>버튼 기능을 %1(으)로 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>구성을 %1(으)로 다운로드할 수 없습니다</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>%1의 공장 설정을 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>%1의 DPI 단계를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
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
        <translation>스나이퍼</translation>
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
        <translation>DPI 단계 %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>DPI 버튼 순환에 포함된 DPI 단계 %1</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>사용 중인 DPI 단계 %1</translation>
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
        <translation>모델: %1</translation>
    </message>
    <message>
        <source>Model: %1 (%2)</source>
        <translation>모델: %1 (%2)</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>펌웨어 버전: %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>빌드 날짜: 알 수 없음</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>빌드 날짜: %1</translation>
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
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>제품</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>내 키보드</translation>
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
        <translation>장치가 연결되지 않았습니다</translation>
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
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>키 입력?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>키 비활성화</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>앱 경로: /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The program no longer exists: %1</source>
        <translation>프로그램이 더 이상 없습니다: %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>실행 파일 선택</translation>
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
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>텍스트 입력...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>연동</translation>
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
        <translation>로그인</translation>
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
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>매크로 지정</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>재생 횟수 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>아직 매크로가 없습니다: 먼저 매크로 페이지에서 녹화하세요</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>삭제된 매크로</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>이 매크로는 삭제되었습니다</translation>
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
        <translation>매크로01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>할당</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>선택한 이벤트의 마우스 이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>선택한 이벤트의 키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>삽입할 마우스 이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>삽입할 키보드 이벤트</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>매크로 그룹 </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>지연 녹화</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>기본 지연</translation>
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
        <translation>이 프로그램의 창에 포커스가 있는 동안에만 키 입력과 클릭이 녹화됩니다</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화 내용이 없습니다</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>매크로 삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 누르세요</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>지연 값을 입력하세요</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>매크로 파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>매크로 파일을 읽을 수 없습니다: 기존 파일은 따로 보관하고 새 파일을 만들었습니다</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>매크로를 추가했습니다</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>매크로 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>매크로 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>매크로 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>매크로를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>매크로를 삭제했습니다</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>먼저 매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>먼저 위치를 선택하세요</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>녹화할 수 있는 이벤트 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>삽입하지 못했습니다</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>삽입했습니다</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>지연은 0에서 65535 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>마우스 버튼을 선택하세요</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>수정하지 못했습니다</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>수정했습니다</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>매크로 녹화 내용을 지우지 못했습니다</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>매크로 녹화 내용을 지웠습니다</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>먼저 녹화를 중지하세요</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>매크로를 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>매크로 파일 열기</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>매크로 파일 (*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>선택한 파일이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>선택한 파일은 매크로 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>선택한 파일에 매크로가 없습니다</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>매크로의 이벤트가 %1개를 넘어 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>매크로를 가져왔습니다. 사용할 수 없는 이벤트 %n개는 제외했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>매크로 파일 가져오는 중: %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>매크로 녹화 중지</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>매크로 녹화 시작</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>녹화한 이벤트를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>매크로 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>다음 키는 이 매크로를 실행하며 기본값으로 되돌아갑니다: %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>이벤트 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>매크로 가져오기</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>새 매크로</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>기본 지연(ms)</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>이벤트 지우기</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>총 시간</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>지연(ms)</translation>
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
        <translation>홈</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>연동</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>이 장치는 업그레이드 가능한 장치 목록에 없습니다</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>장치 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>장치가 아직 일련 번호를 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>이 장치용 펌웨어 이미지가 없습니다</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>펌웨어 이미지가 손상되었습니다</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>이 장치용 펌웨어 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>부트로더가 여러 개 있어 키보드가 연결된 USB 포트를 알 수 없습니다</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>키보드 USB 포트의 두 부트로더를 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>다른 업그레이드가 진행 중입니다</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>장치의 부트로더가 사라졌습니다. 장치를 다시 연결하세요</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>장치를 부트로더로 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>장치가 부트로더로 전환되지 않았습니다</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>장치가 새 펌웨어로 다시 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>장치가 버전 %1(으)로 다시 연결되었습니다</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>펌웨어 업그레이드가 진행 중입니다. 지금 프로그램을 종료하면 장치의 펌웨어가 작동하지 않을 수 있습니다. 그래도 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>프로그램이 종료됩니다</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>자동 시작을 설정할 수 없어 꺼져 있습니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>%1에 펌웨어 정보가 없습니다</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1은(는) 다른 모델용입니다</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. 프로그램이 두 번 실행되어도 알아차릴 수 없습니다. 이 폴더는 본인 소유이며 본인만 접근할 수 있어야 하고(chmod 700), 그렇지 않으면 삭제해야 합니다. 그런 다음 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>%1이(가) 어떤 장치인지 알려 주지 않아 사용하지 않습니다. 다시 시도하려면 다시 연결하세요.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>%1을(를) 열 수 없어 사용하지 않습니다. 다시 시도하려면 다시 연결하세요.</translation>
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
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>측면 버튼-뒤로</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>측면 버튼-앞으로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>링 조명</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>휠 조명이 링 조명을 따름</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>로고 조명이 링 조명을 따름</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>조명 연동을 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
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
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI 전환</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>앞으로_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>뒤로_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>앞으로_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>뒤로_R</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>%1에서 설정합니다: 이 버튼은 %1과 같은 동작을 합니다</translation>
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
        <translation>마우스 속성:</translation>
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
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>데스크톱 마우스 설정</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>이 데스크톱의 마우스 설정을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>폴링 속도</translation>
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
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>키 재할당</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>없음</translation>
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
        <translation>Win 잠금 사용 시:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Alt+F4 비활성화</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Shift+Tab 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Alt+Tab 비활성화</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>Windows 키보드 속성</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>스위치 설정을 프로필 파일에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>이 데스크톱의 키보드 설정을 찾을 수 없습니다</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 프로그램 실행(최소화)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>최소화 시 트레이로 이동</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업그레이드 확인</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>타오바오 링크</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>응용 프로그램</translation>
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
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>업그레이드할 수 있는 장치가 없습니다</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>설정을 저장했습니다</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>이 언어를 불러올 수 없습니다: 번역 파일이 없거나 손상되었습니다</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>이 빌드에는 펌웨어 이미지가 없습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>"%1"을(를) 저장하지 못했습니다: 설정 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>"%1"을(를) 설정하지 못했습니다: 프로그램 폴더 이름에 자동 시작 항목에 넣을 수 없는 문자가 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>"%1"을(를) 저장하지 못했습니다: 자동 시작 항목을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>"%1"을(를) 저장하지 못했습니다: 자동 시작 항목을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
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
        <translation>화상 키보드</translation>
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
        <translation>알림</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>현재 조명 모드를 장치에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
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
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>펌웨어 업그레이드 중에는 장치를 분리하지 마세요!</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>업그레이드 실패</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>업그레이드 완료</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>%1이(가) 손상되어 %2(으)로 보관했습니다. 기본값을 사용합니다</translation>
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
        <translation>X/Y 사용</translation>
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
        <translation>X 해상도</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y 해상도</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>이 프로필의 일부 DPI 값이 범위를 벗어났습니다: 마우스가 받는 가장 가까운 값을 사용합니다</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>DPI 단계를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>사용 중인 DPI 단계를 저장할 수 없습니다: 프로필 파일을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>프로그램 및 실행기 (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>프로그램 충돌</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>프로그램이 비정상 종료되었습니다. 죄송합니다.</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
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
        <translation>장치:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>기본 이름</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>업그레이드 진행률:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>부트로더를 기다리는 중...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>키보드가 다시 연결되기를 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>색 삭제</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>업그레이드 중에 장치 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>부트로더가 블록 %1/%2을(를) 거부했습니다</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>부트로더가 블록을 거부했습니다</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>부트로더가 블록 %1/%2에서 응답을 멈췄습니다</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>부트로더가 응답을 멈췄습니다</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>블록을 부트로더로 보내지 못했습니다</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>부트로더를 열지 못했습니다</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>업그레이드가 취소되었습니다</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>부트로더가 이미지를 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1(%2회 시도)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>체크섬이 잘못되었습니다</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>%1번째 줄의 체크섬이 잘못되었습니다</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>이미지가 칩의 메모리보다 큽니다</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>%1번째 줄이 칩의 메모리 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>파일이 중간에 잘렸습니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>파일이 올바른 이미지가 아닙니다(%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>파일이 올바른 이미지가 아닙니다: %1(%2번째 줄)</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>왼쪽 %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>오른쪽 %1</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1, %2(으)로 재할당됨</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1, 비활성화됨</translation>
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
        <translation>%1, 온보드 기본 레이어</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1, 온보드 FN1 레이어</translation>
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
        <translation>한 번</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>누르고 있는 동안</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>키 재할당</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>매크로 %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기 키</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>키 재할당</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>재할당 불가</translation>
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
        <translation>키보드</translation>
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
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>조명 %1</translation>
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
        <translation>앱 모드:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;앱 모드에서는 키 사용자 지정 기능을 앱이 실행 중일 때만 사용할 수 있습니다. 사용자 지정 내용은 컴퓨터에만 저장되며 키보드에 쓸 수 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>온보드 편집:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>온보드 편집 모드에서는 인터랙티브 조명 효과가 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용자 지정한 키 설정을 키보드에 써서 저장할 수 있습니다. 온보드 메모리는 기본 레이어와 FN1 레이어의 두 레이어로 나뉩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>기본 레이어:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;키를 직접 누르면 코드를 보냅니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>FN1 레이어:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. 키를 선택하여 FN1로 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. 사용자 지정 FN1 키와 조합하여 코드를 보냅니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>레이어:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>기본 레이어.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>FN 레이어 – 출고 시 설정된 FN 기능.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>FN1 레이어 – 사용자 지정 가능.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>복원 중 %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>%1 연결이 해제되었습니다. 다운로드가 완료되지 않았습니다</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>%1 연결이 해제되었습니다. 초기화가 완료되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>재할당 불가</translation>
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
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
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
        <translation>레이어 비우기</translation>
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
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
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
        <translation>프로필01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>언어 설정이 올바르지 않아 영어를 사용합니다</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>선택한 언어의 번역이 없어 영어를 사용합니다</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>테마 설정이 올바르지 않아 다크 테마를 사용합니다</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>%1 견본</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>사용자 견본 %1, %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>하양</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>먼저 키가 입력할 텍스트를 입력하세요</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2자</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>텍스트는 최대 %1자입니다: 초과한 %2자는 제외되었습니다</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>업그레이드 결과</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>업그레이드 완료</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>업그레이드 완료: 이제 장치가 버전 %1(으)로 실행됩니다</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>업그레이드 실패</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>업그레이드 실패: %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>다음에 누른 키를 받습니다. Esc 키로 이 칸을 벗어납니다.</translation>
    </message>
</context>
</TS>
